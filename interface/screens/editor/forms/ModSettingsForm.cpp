#include "ModSettingsForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CountedTextField.h"
#include "EscapeToCancel.h"
#include "FlexLayout.h"
#include "FormPanel.h"
#include "ModConstants.h"
#include "Palette.h"
#include "PanelAccessible.h"
#include "RoundMenuButton.h"
#include "StyleClass.h"
#include "Theme.h"

namespace vlt {

ModSettingsForm::ModSettingsForm(const ModMeta& meta, const Theme& theme, QWidget* parent)
    : QWidget(parent), meta_(meta)
{
    setObjectName(QStringLiteral("modSettingsForm"));

    auto* form = new FormPanel(this);
    form->setObjectName(QStringLiteral("modSettingsPanel"));

    auto* name =
        new CountedTextField(QStringLiteral("Mod name"), MAX_MOD_NAME_LENGTH, CountedTextField::Bar::Hidden, form);
    name->lineEdit()->setObjectName(QStringLiteral("settingsName"));
    auto* author = new CountedTextField(QStringLiteral("Mod authors' names"), MAX_AUTHOR_LENGTH,
                                        CountedTextField::Bar::Hidden, form);
    author->lineEdit()->setObjectName(QStringLiteral("settingsAuthor"));
    auto* version = new CountedTextField(QStringLiteral("Mod version"), MAX_MOD_VERSION_LENGTH,
                                         CountedTextField::Bar::Hidden, form);
    version->lineEdit()->setObjectName(QStringLiteral("settingsVersion"));
    bind(name, &ModMeta::name, MAX_MOD_NAME_LENGTH);
    bind(author, &ModMeta::author, MAX_AUTHOR_LENGTH);
    bind(version, &ModMeta::version, MAX_MOD_VERSION_LENGTH);

    gameVersion_ = new QLabel(form);
    gameVersion_->setObjectName(QStringLiteral("settingsGameVersion"));
    gameVersion_->setTextFormat(Qt::PlainText);
    gameVersion_->setAlignment(Qt::AlignCenter);
    gameVersion_->setContentsMargins(0, 0, 0, 6);

    setToSupported_ = new QPushButton(QStringLiteral("Set to ") + SUPPORTED_GAME_VERSION.toString(), form);
    setToSupported_->setObjectName(QStringLiteral("settingsSetVersion"));
    setStyleClasses(setToSupported_, {styles::BUTTON_MENU_RECT});
    theme.setButtonIcon(setToSupported_, u"arrow-circle-up");
    // Lit under the pointer or keyboard focus: a click must not leave it lit.
    setToSupported_->setFocusPolicy(Qt::TabFocus);
    // Screen readers hear the version line with the button that changes it.
    gameVersion_->setBuddy(setToSupported_);

    auto* buttons = new QWidget(form);
    cancel_ = makeRoundMenuButton(theme, u"clear", styles::BUTTON_CANCEL, buttons);
    QPushButton* cancel = cancel_;
    cancel->setObjectName(QStringLiteral("settingsCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    confirm_ = makeRoundMenuButton(theme, u"check", styles::BUTTON_CONFIRM, buttons);
    QPushButton* confirm = confirm_;
    confirm->setObjectName(QStringLiteral("settingsConfirm"));
    confirm->setAccessibleName(QStringLiteral("Save settings"));
    makeButtonRow(buttons, cancel, confirm);
    // Escape cancels the form, as its cancel button does.
    new EscapeToCancel(this, [cancel] {
        cancel->click();
        return true;
    });
    // Enter presses the focused button, as Space does.
    for (QPushButton* button : {setToSupported_, cancel, confirm})
        button->setAutoDefault(true);

    QVBoxLayout* column = form->column();
    column->addWidget(name);
    column->addWidget(author);
    column->addWidget(version);
    column->addWidget(gameVersion_);
    column->addWidget(setToSupported_, 0, Qt::AlignHCenter);
    column->addWidget(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(centredFormRow(form));
    outer->addStretch(1);

    setFocusProxy(name->lineEdit());  // an owner that focuses the form starts at the name
    PanelAccessible::mark(this);

    for (CountedTextField* field : {name, author, version})
        connect(field, &CountedTextField::submitted, this, &ModSettingsForm::submit);
    connect(setToSupported_, &QPushButton::clicked, this, &ModSettingsForm::setToSupportedVersion);
    connect(cancel, &QPushButton::clicked, this, &ModSettingsForm::cancelRequested);
    connect(confirm, &QPushButton::clicked, this, [this] { emit saveRequested(meta_); });
    refreshGameVersion();
}

void ModSettingsForm::bind(CountedTextField* field, QString ModMeta::*target, int limit)
{
    // A header read from a file may be longer than the limit: it is shown whole, and the
    // owner cuts it when it commits.
    field->lineEdit()->setMaxLength(std::max(limit, static_cast<int>((meta_.*target).size())));
    field->setText(meta_.*target);
    connect(field->lineEdit(), &QLineEdit::textEdited, this, [this, target](const QString& text) {
        meta_.*target = text;
        emit edited();
    });
}

void ModSettingsForm::setToSupportedVersion()
{
    meta_.gameVersion = SUPPORTED_GAME_VERSION.toString();
    // The button goes: the keyboard moves on to the confirm button, which a second Enter
    // presses, rather than to the cancel button that comes next.
    if (setToSupported_->hasFocus())
        confirm_->setFocus(Qt::TabFocusReason);
    refreshGameVersion();
    emit edited();
}

void ModSettingsForm::refreshGameVersion()
{
    gameVersion_->setText(QStringLiteral("Supported game version\n") + meta_.gameVersion);
    setToSupported_->setVisible(meta_.gameVersion != SUPPORTED_GAME_VERSION);
}

void ModSettingsForm::submit()
{
    if (!setToSupported_->isHidden())
        setToSupported_->click();
    else
        emit saveRequested(meta_);
}

}  // namespace vlt
