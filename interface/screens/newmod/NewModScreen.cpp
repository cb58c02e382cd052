/*
 * A form for a new mod: three counted fields, an error band, and a cancel and a confirm button.
 * Enter in any field, the confirm button and a direct createMod call all run the same check. A
 * failing check marks fields and shows the message. A passing one asks the host for the program's
 * version, and only when that answer arrives is a new document stored and the editor opened.
 * Cancel and Escape go back home. creating_ stays set from a passing check until a failed host
 * answer clears it.
 */
#include "NewModScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <tuple>

#include "AlertAccessible.h"
#include "CountedTextField.h"
#include "ErrorBand.h"
#include "EscapeToCancel.h"
#include "FlexLayout.h"
#include "FormPanel.h"
#include "HeadingAccessible.h"
#include "HostOperations.h"
#include "ModConstants.h"
#include "ModStore.h"
#include "Navigator.h"
#include "NewModCheck.h"
#include "Palette.h"
#include "RecordDefaults.h"
#include "RoundMenuButton.h"
#include "Routes.h"
#include "StyleClass.h"
#include "Theme.h"
#include "ThenOn.h"

namespace vlt {

NewModScreen::NewModScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent), store_(context.store), host_(context.host), navigator_(context.navigator)
{
    setObjectName(QStringLiteral("newModScreen"));

    auto* heading = new QLabel(QStringLiteral("Create a New Mod"), this);
    heading->setObjectName(QStringLiteral("newModHeading"));
    setStyleClasses(heading, {styles::H1});
    heading->setAlignment(Qt::AlignCenter);
    HeadingAccessible::mark(heading);

    auto* form = new FormPanel(this);
    form->setObjectName(QStringLiteral("newModForm"));

    name_ = new CountedTextField(QStringLiteral("Mod name"), MAX_MOD_NAME_LENGTH, CountedTextField::Bar::Shown, form);
    name_->lineEdit()->setObjectName(QStringLiteral("newModName"));
    author_ = new CountedTextField(QStringLiteral("Mod authors' names"), MAX_AUTHOR_LENGTH,
                                   CountedTextField::Bar::Shown, form);
    author_->lineEdit()->setObjectName(QStringLiteral("newModAuthor"));
    version_ = new CountedTextField(QStringLiteral("Mod version"), MAX_MOD_VERSION_LENGTH,
                                    CountedTextField::Bar::Hidden, form);
    version_->lineEdit()->setObjectName(QStringLiteral("newModVersion"));

    errorLabel_ = makeErrorBand(QStringLiteral("newModError"), form);

    auto* buttons = new QWidget(form);
    cancel_ = makeRoundMenuButton(context.theme, u"clear", styles::BUTTON_CANCEL, buttons);
    QPushButton* cancel = cancel_;
    cancel->setObjectName(QStringLiteral("newModCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    auto* confirm = makeRoundMenuButton(context.theme, u"check", styles::BUTTON_CONFIRM, buttons);
    confirm->setObjectName(QStringLiteral("newModConfirm"));
    confirm->setAccessibleName(QStringLiteral("Create mod"));
    makeButtonRow(buttons, cancel, confirm);
    // Escape leaves, as the cancel button does.
    new EscapeToCancel(this, [cancel] {
        cancel->click();
        return true;
    });

    QVBoxLayout* formColumn = form->column();
    formColumn->addWidget(name_);
    formColumn->addWidget(author_);
    formColumn->addWidget(version_);
    formColumn->addWidget(errorLabel_);
    formColumn->addWidget(buttons);

    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(heading);
    column->addLayout(centredFormRow(form));
    column->addStretch();

    // Enter in any of the three fields confirms, as the button does.
    for (CountedTextField* field : {name_, author_, version_})
        connect(field, &CountedTextField::submitted, this, &NewModScreen::createMod);
    connect(confirm, &QPushButton::clicked, this, &NewModScreen::createMod);
    connect(cancel, &QPushButton::clicked, this, [this] { navigator_.navigateTo(HOME_ROUTE); });
}

void NewModScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once, when the screen appears: a window shown again keeps the user's focus.
    if (!shownBefore_)
        name_->lineEdit()->setFocus(Qt::OtherFocusReason);
    shownBefore_ = true;
}

void NewModScreen::createMod()
{
    // A confirm while the host's answer is still pending does nothing; otherwise a second answer
    // would store a second mod.
    if (creating_)
        return;
    // The cleaned texts go back into the fields even when the check fails, so a name typed with
    // trailing spaces is shown without them.
    const NewModCheck check = checkNewMod({name_->text(), author_->text(), version_->text()});
    const std::array<std::tuple<CountedTextField*, QString, bool>, 3> fields = {{
        {name_, check.cleaned.name, check.faulty.name},
        {author_, check.cleaned.author, check.faulty.author},
        {version_, check.cleaned.version, check.faulty.version},
    }};
    for (const auto& [field, cleaned, faulty] : fields) {
        field->setText(cleaned);
        field->forgetEdits();  // Enter also ends the edit: the fresh mark must survive that
        // Runs for every field, so a field fixed since the last try loses its mark.
        field->setMarked(faulty);
    }
    // An empty text hides the band, so a passing check removes an earlier message.
    setErrorText(check.errorText);
    if (!check.passed())
        return;

    creating_ = true;
    // The cleaned texts are captured by value, so edits made while the answer is pending do not
    // change the mod that is stored.
    thenOn(host_.appVersion(), this, [this, fields = check.cleaned](HostResult<QString> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer)) {
            // Only a failure allows another try; on success creating_ stays set as the screen
            // moves to the editor.
            creating_ = false;
            setErrorText(failure->message);
            return;
        }
        store_.set(newModDocument(fields.name, fields.author, fields.version, std::get<QString>(answer)));
        navigator_.navigateTo(EDITOR_ROUTE);
    });
}

void NewModScreen::setErrorText(const QString& text)
{
    errorLabel_->setText(text);
    errorLabel_->setVisible(!text.isEmpty());
    // Announced on every call, also when the text was cleared.
    AlertAccessible::announce(errorLabel_);
}

}  // namespace vlt
