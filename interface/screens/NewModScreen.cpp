/*
 * A screen with a form for a new mod's name, authors and version, an error line, and cancel and
 * confirm buttons. Enter in any field or a click on confirm runs createMod. It checks the input,
 * writes the cleaned text back, marks faulty fields and shows the error. If the check passes, it
 * asks the host for the application's version. Only when that answer arrives does it put a new
 * document in the store and open the editor route. `creating_` blocks repeat submissions while the
 * request is pending.
 */
#include "NewModScreen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <tuple>

#include "CountedTextField.h"
#include "HostOperations.h"
#include "ModConstants.h"
#include "ModStore.h"
#include "Navigator.h"
#include "NewModCheck.h"
#include "RecordDefaults.h"
#include "Routes.h"
#include "Theme.h"

namespace vlt {

namespace {

// Fields whose `fieldError` property is "true" get a red background.
const QString kScreenStyle = QStringLiteral(R"(
#newModHeading { font-size: 32px; }
QLineEdit[fieldError="true"] { background: #ff143280; }
)");

constexpr int kIconSize = 24;
constexpr int kSpaceAboveButtons = 14;
constexpr int kFormWidthShare = 70;

QPushButton* makeRoundButton(const QString& objectName, const QIcon& icon, const QString& variant,
                             QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setProperty("styleClass", QStringList{QStringLiteral("btn-menu"), variant});
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

NewModScreen::NewModScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent), store_(context.store), host_(context.host), navigator_(context.navigator)
{
    setObjectName(QStringLiteral("newModScreen"));
    setStyleSheet(kScreenStyle);

    auto* heading = new QLabel(QStringLiteral("Create a New Mod"), this);
    heading->setObjectName(QStringLiteral("newModHeading"));
    heading->setAlignment(Qt::AlignCenter);

    auto* form = new QFrame(this);
    form->setObjectName(QStringLiteral("newModForm"));
    form->setProperty("styleClass", QStringList{QStringLiteral("form")});

    name_ = new CountedTextField(QStringLiteral("Mod name"), MAX_MOD_NAME_LENGTH, CountedTextField::Bar::Shown, form);
    name_->lineEdit()->setObjectName(QStringLiteral("newModName"));
    author_ = new CountedTextField(QStringLiteral("Mod authors' names"), MAX_AUTHOR_LENGTH,
                                   CountedTextField::Bar::Shown, form);
    author_->lineEdit()->setObjectName(QStringLiteral("newModAuthor"));
    version_ = new CountedTextField(QStringLiteral("Mod version"), MAX_MOD_VERSION_LENGTH,
                                    CountedTextField::Bar::Hidden, form);
    version_->lineEdit()->setObjectName(QStringLiteral("newModVersion"));

    errorLabel_ = new QLabel(form);
    errorLabel_->setObjectName(QStringLiteral("newModError"));
    errorLabel_->setProperty("styleClass", QStringList{QStringLiteral("error-p")});
    // Plain text, so a message from the host is shown exactly as given.
    errorLabel_->setTextFormat(Qt::PlainText);
    errorLabel_->setAlignment(Qt::AlignCenter);
    errorLabel_->setWordWrap(true);
    // Hidden until setErrorText receives some text.
    errorLabel_->hide();

    auto* cancel = makeRoundButton(QStringLiteral("newModCancel"), context.theme.icon(u"clear"),
                                   QStringLiteral("btn-menu-cancel"), form);
    auto* confirm = makeRoundButton(QStringLiteral("newModConfirm"), context.theme.icon(u"check"),
                                    QStringLiteral("btn-menu-confirm"), form);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, kSpaceAboveButtons, 0, 0);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(confirm);

    auto* formColumn = new QVBoxLayout(form);
    formColumn->setContentsMargins(16, 16, 16, 16);
    formColumn->setSpacing(0);
    formColumn->addWidget(name_);
    formColumn->addWidget(author_);
    formColumn->addWidget(version_);
    formColumn->addWidget(errorLabel_);
    formColumn->addLayout(buttons);

    auto* formRow = new QHBoxLayout;
    // (100 − 70) / 2 = 15, so the stretches run 15:70:15 and the form takes that share of the
    // row's spare width.
    const int margin = (100 - kFormWidthShare) / 2;
    formRow->addStretch(margin);
    formRow->addWidget(form, kFormWidthShare);
    formRow->addStretch(margin);

    auto* column = new QVBoxLayout(this);
    // Stretches above and below centre the heading and form vertically.
    column->addStretch();
    column->addWidget(heading);
    column->addSpacing(8);
    column->addLayout(formRow);
    column->addStretch();

    // Three fields and the confirm button all lead to createMod, which relies on its own guard
    // against repeats.
    for (CountedTextField* field : {name_, author_, version_})
        connect(field, &CountedTextField::submitted, this, &NewModScreen::createMod);
    connect(confirm, &QPushButton::clicked, this, &NewModScreen::createMod);
    connect(cancel, &QPushButton::clicked, this, [this] { navigator_.navigateTo(HOME_ROUTE); });
}

void NewModScreen::createMod()
{
    // While a version request is pending, further submissions are ignored.
    if (creating_)
        return;
    const NewModCheck check = checkNewMod({name_->text(), author_->text(), version_->text()});
    // Each field is paired with its cleaned text and fault flag, so a single loop updates all
    // three.
    const std::array<std::tuple<CountedTextField*, QString, bool>, 3> fields = {{
        {name_, check.cleaned.name, check.faulty.name},
        {author_, check.cleaned.author, check.faulty.author},
        {version_, check.cleaned.version, check.faulty.version},
    }};
    for (const auto& [field, cleaned, faulty] : fields) {
        field->setText(cleaned);
        field->forgetEdits();  // Enter also ends the edit: the fresh mark must survive that
        field->setMarked(faulty);
    }
    // The cleaned text is written back even when the check fails, so the fields show what was
    // actually checked.
    setErrorText(check.errorText);
    if (!check.passed())
        return;

    // Set before the request so that a second Enter cannot start another one.
    creating_ = true;
    // The cleaned values are captured by copy, so edits made while waiting do not change the mod.
    // Only a failure clears `creating_` and shows the host's message, which allows a retry.
    host_.appVersion(this, [this, fields = check.cleaned](HostResult<QString> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer)) {
            creating_ = false;
            setErrorText(failure->message);
            return;
        }
        // The new document is in the store before the editor route is opened.
        store_.set(newModDocument(fields.name, fields.author, fields.version, std::get<QString>(answer)));
        navigator_.navigateTo(EDITOR_ROUTE);
    });
}

// Empty text hides the label, so a passing check clears an earlier error.
void NewModScreen::setErrorText(const QString& text)
{
    errorLabel_->setText(text);
    errorLabel_->setVisible(!text.isEmpty());
}

}  // namespace vlt
