/*
 * Builds the application's style sheet text. Two rule texts carry placeholders in braces,
 * sheetNames() maps each placeholder name to its text (a palette colour, a pixel size or weight,
 * or a named style's selector), and fill() puts those values in place. themeStyleSheet() does this
 * once, on its first call: it fills the general rules and then the screens' rules with the same
 * table, joins them, and hands back that same text on every later call.
 */
#include "ThemeStyleSheet.h"

#include <QColor>
#include <QHash>

#include "Palette.h"
#include "StyleClass.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

// The sheet is written with names in braces, filled from the palette, the text sizes and the
// named styles: "{SECONDARY}" is a colour of Palette.h, "{.form}" the selector of a named style.
// Colours are written as rgba() because the sheet reads "#rrggbbaa" as "#aarrggbb".
// Selectors on named styles carry no widget type, so a style means the same on any widget.
// Each hover or focus rule is paired with the forced state ("forceHover", "forceFocus").
// The text colour comes from the application palette, so a widget's own palette can still change it.
constexpr char16_t BASE_RULES[] = uR"css(
QMainWindow, QDialog, [themeRoot="true"] { background-color: {SECONDARY}; }

QLabel{.h1} { font-size: 32px; font-weight: 500; margin: 0px; qproperty-alignment: AlignCenter; }
QLabel{.h2} { font-size: 28px; font-weight: 500; margin: 0px; padding: 10px 0px;
    qproperty-alignment: AlignCenter; }

QLineEdit, QAbstractSpinBox, QComboBox, QPlainTextEdit, QTextEdit {
    background-color: white; border: 1px solid {FIELD_BORDER}; border-radius: 4px; padding: 4px;
    font-weight: 400; color: {DARKER}; }
QComboBox { padding: 3px 4px; }
QAbstractSpinBox QLineEdit, QComboBox QLineEdit { border: none; padding: 0px; background: transparent; }
QComboBox::drop-down { border: none; width: 16px; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {
    subcontrol-origin: border; width: 16px; border: none; background: transparent; }
QAbstractSpinBox::up-button { subcontrol-position: top right; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; }
QAbstractSpinBox::up-arrow { image: url(:/vlt-theme/arrow-up.svg); width: 10px; height: 10px; }
QAbstractSpinBox::down-arrow { image: url(:/vlt-theme/arrow-down.svg); width: 10px; height: 10px; }
QComboBox::down-arrow { image: url(:/vlt-theme/arrow-down.svg); width: 10px; height: 10px; }
QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus, QPlainTextEdit:focus, QTextEdit:focus,
QLineEdit[forceFocus="true"], QAbstractSpinBox[forceFocus="true"], QComboBox[forceFocus="true"],
QPlainTextEdit[forceFocus="true"], QTextEdit[forceFocus="true"] { border-color: {FOCUS_BORDER}; }
QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled, QPlainTextEdit:disabled,
QTextEdit:disabled { background-color: {LIGHT}; }

{.form} { background-color: {WHITE_30}; border: none; border-radius: 6px; }
{.form} QLineEdit, {.form} QAbstractSpinBox, {.form} QComboBox,
{.form} QPlainTextEdit, {.form} QTextEdit {
    border: none; border-radius: 0px; background-color: {WHITE_50}; }
{.form} QAbstractSpinBox QLineEdit, {.form} QComboBox QLineEdit {
    background: transparent; }
{.form} QLineEdit:disabled, {.form} QAbstractSpinBox:disabled,
{.form} QComboBox:disabled, {.form} QPlainTextEdit:disabled,
{.form} QTextEdit:disabled { background-color: {LIGHT}; }

QCheckBox { spacing: 3px; }
QCheckBox::indicator { width: 1.25em; height: 1.25em; margin: 3px; }

QGroupBox { border: 1px solid {FIELDSET_BORDER}; border-radius: 2px; margin-top: 12px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 2px; }

QPushButton, QToolButton {
    background-color: transparent; border: 1px solid {DARKER}; border-radius: 6px;
    padding: 6px 12px; margin: 0px; color: {DARKER}; outline: none; }

{.btn-none} { padding: 0px; border: none; background-color: transparent; outline: none; }

{.btn} { background-color: transparent; border: 1px solid white; }
{.btn}:hover, {.btn}:focus,
{.btn}[forceHover="true"], {.btn}[forceFocus="true"] {
    background-color: {WHITE_25}; }

{.btn-menu} { border: none; border-radius: 20px; padding: 8px; font-size: 24px;
    background-color: {WHITE_50}; }
{.btn-menu}:hover, {.btn-menu}[forceHover="true"] {
    background-color: {WHITE_75}; }

{.btn-menu-rect} { border: none; border-radius: 6px; padding: 8px; font-size: 16px;
    background-color: {WHITE_50}; }
{.btn-menu-rect}:hover, {.btn-menu-rect}[forceHover="true"] {
    background-color: {WHITE_75}; }

{.btn-menu-confirm}:hover, {.btn-menu-confirm}:focus,
{.btn-menu-confirm}[forceHover="true"], {.btn-menu-confirm}[forceFocus="true"] {
    background-color: {CONFIRM_GREEN}; }
{.btn-menu-cancel}:hover, {.btn-menu-cancel}:focus,
{.btn-menu-cancel}[forceHover="true"], {.btn-menu-cancel}[forceFocus="true"] {
    background-color: {CANCEL_RED}; }

QLabel{.text-length} { font-size: 13px; qproperty-alignment: 'AlignRight | AlignVCenter'; }

{.error-p} { color: black; font-weight: 600; padding: 4px;
    background-color: {ERROR_BAND}; qproperty-alignment: AlignCenter; qproperty-wordWrap: true; }

{.overlay} { background-color: {OVERLAY_TINT}; }

QScrollBar:vertical { background: {SCROLL_TRACK}; width: 12px; margin: 0px; border: none; }
QScrollBar:horizontal { background: {SCROLL_TRACK}; height: 12px; margin: 0px; border: none; }
QScrollBar::handle { background: {SCROLL_THUMB}; border: none; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::handle:hover { background: {SCROLL_THUMB_HOVER}; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: {SCROLL_TRACK}; border: none; }

{.scroll-light} QScrollBar:vertical { background: {LIGHT_SCROLL_TRACK}; width: 10px; }
{.scroll-light} QScrollBar:horizontal { background: {LIGHT_SCROLL_TRACK}; height: 10px; }
{.scroll-light} QScrollBar::handle { background: {LIGHT_SCROLL_THUMB}; }
{.scroll-light} QScrollBar::handle:hover { background: {LIGHT_SCROLL_THUMB_HOVER}; }
{.scroll-light}::corner { background: {LIGHT_SCROLL_TRACK}; }
)css";

// The screens' own parts. Every selector names a screen part by its object name (the package
// table, shown alone too, by its style), so these rules win over the general ones above
// wherever both set the same thing, as a sheet of the part's own would.
constexpr char16_t SCREEN_RULES[] = uR"css(
#homeTitle { font-size: {HOME_TITLE_PX}px; font-weight: {WEIGHT_EMPHASIS}; }
#homeScreen {.home-menu} {
    border: none; border-radius: 0px; background-color: transparent; color: {DARKER};
    font-size: {HOME_MENU_PX}px; padding: 6px 12px;
}
#homeScreen {.home-menu}:hover, #homeScreen {.home-menu}:focus,
#homeScreen {.home-menu}[forceHover="true"], #homeScreen {.home-menu}[forceFocus="true"] {
    background-color: {PRIMARY}; color: {LIGHTEST};
}
#homeScreen {.home-menu}:disabled { background-color: transparent; color: {DARKER}; }
#homeFooter { background-color: {PRIMARY}; border-top-left-radius: 6px; border-top-right-radius: 6px; }
#homeScreen {.home-footer-link} {
    border: none; background-color: transparent; color: {DARKER}; padding: 4px 0px;
}
#homeScreen {.home-footer-link}:hover, #homeScreen {.home-footer-link}:focus,
#homeScreen {.home-footer-link}[forceHover="true"], #homeScreen {.home-footer-link}[forceFocus="true"] {
    color: {LIGHTEST};
}

#recoveryOffer, #recoveryOfferRows { background-color: transparent; border: none; }
#recoveryOffer {.recovery-row} { background-color: {WHITE_30}; border-radius: 6px; }
#recoveryOffer {.recovery-restore}, #recoveryOffer {.recovery-discard} {
    border: none; border-radius: 6px; background-color: transparent; color: {DARKER}; padding: 4px 12px;
}
#recoveryOffer {.recovery-restore} { font-size: {RECOVERY_RESTORE_PX}px; text-align: left; }
#recoveryOffer {.recovery-discard} { font-size: {REM_PX}px; }
#recoveryOffer {.recovery-restore}:hover, #recoveryOffer {.recovery-restore}:focus,
#recoveryOffer {.recovery-restore}[forceHover="true"], #recoveryOffer {.recovery-restore}[forceFocus="true"],
#recoveryOffer {.recovery-discard}:hover, #recoveryOffer {.recovery-discard}:focus,
#recoveryOffer {.recovery-discard}[forceHover="true"], #recoveryOffer {.recovery-discard}[forceFocus="true"] {
    background-color: {PRIMARY}; color: {LIGHTEST};
}
#recoveryOffer QLabel{.recovery-changed} { color: {DARKER}; font-size: {REM_PX}px; padding: 0px 12px 6px 8px; }

#newModScreen QLineEdit[fieldError="true"] { background-color: {ERROR_MARK}; }

#editorHeader { background-color: {PRIMARY}; }
#editorFallbackBack { color: {LIGHTEST}; border-color: {LIGHTEST}; background-color: transparent; }
#editorFallbackBack:hover, #editorFallbackBack:focus { background-color: {WHITE_25}; }
QScrollArea#editorSettings, QWidget#editorSettingsHolder { background: transparent; border: none; }

{.package-table} QTableView { background: transparent; border: none; outline: none; }
{.package-table} QTableView QHeaderView { background: transparent; border: none; }
{.package-table} QPushButton{.add-row} { background-color: {ADD_ROW_GREEN}; border: none; border-radius: 0px;
    padding: 0px; font-size: 24px; }
{.package-table} QPushButton{.add-row}:hover, {.package-table} QPushButton{.add-row}:focus {
    background-color: {ADD_ROW_GREEN_HOVER}; }

#editorRemovalNotice { background-color: {WHITE_80}; border: none; }
#editorRemovalUndo { background-color: {SECONDARY}; border: none; padding: 6px 16px; }
#editorRemovalUndo:hover, #editorRemovalUndo:focus, #editorRemovalUndo[forceHover="true"] {
    background-color: {HIGHLIGHT_BLUE}; }

QLabel#clockReadout { font-size: 13px; }
QLabel#scoreCost { font-weight: bold; }
QLabel#packageImagePreview { background-color: {WHITE_20}; border-radius: 6px; }
QScrollArea#packageFormScroll, QWidget#packageFormPage { background: transparent; }

/* The keyboard's focus on the "Set to" button shows as the pointer over it does. */
QPushButton#settingsSetVersion:focus, QPushButton#settingsSetVersion[forceFocus="true"] {
    background-color: {WHITE_75}; }

#notificationPanel { background: white; border-radius: 6px; }

QWidget#researchTopBar { background-color: {PRIMARY}; }
QLabel#researchTitle { color: white; font-size: 24px; background: transparent; }
QPushButton#researchClose { background-color: transparent; }
QPushButton#researchClose:hover, QPushButton#researchClose:focus,
QPushButton#researchClose[forceHover="true"], QPushButton#researchClose[forceFocus="true"] {
    background-color: {WHITE_25}; }
/* The tracks and their corner are the panel's; the thumbs' round ends fit its corners. */
QScrollArea#researchScroll, QWidget#researchViewport { background: transparent; border: none; }
QScrollArea#researchScroll QScrollBar { background: transparent; }
QScrollArea#researchScroll QScrollBar::handle { border-radius: 5px; }
QScrollArea#researchScroll::corner { background: transparent; }
)css";

// Keys are the text between the braces: a bare name such as "SECONDARY" for a colour or a number,
// and a dot followed by the style's name for a named style, so "{.form}" looks up ".form".
// Inserting a key twice keeps only the later value.
QHash<QString, QString> sheetNames()
{
    QHash<QString, QString> names;
    // Each colour is turned into sheet text by palette::cssColour when the table is built, so the
    // sheet holds the palette as it is on the first call of themeStyleSheet().
    const auto colour = [&names](const char* name, const QColor& value) {
        names.insert(QString::fromLatin1(name), palette::cssColour(value));
    };
    // Every colour placeholder of both rule texts needs an entry here. One that is left out is not
    // replaced: fill() copies it through with its braces.
    colour("SECONDARY", palette::SECONDARY);
    colour("PRIMARY", palette::PRIMARY);
    colour("HIGHLIGHT_BLUE", palette::HIGHLIGHT_BLUE);
    colour("LIGHTEST", palette::LIGHTEST);
    colour("DARKER", palette::DARKER);
    colour("LIGHT", palette::LIGHT);
    colour("WHITE_20", palette::WHITE_20);
    colour("WHITE_25", palette::WHITE_25);
    colour("WHITE_30", palette::WHITE_30);
    colour("WHITE_50", palette::WHITE_50);
    colour("WHITE_75", palette::WHITE_75);
    colour("WHITE_80", palette::WHITE_80);
    colour("OVERLAY_TINT", palette::OVERLAY_TINT);
    colour("ERROR_BAND", palette::ERROR_BAND);
    colour("ERROR_MARK", palette::ERROR_MARK);
    colour("CANCEL_RED", palette::CANCEL_RED);
    colour("CONFIRM_GREEN", palette::CONFIRM_GREEN);
    colour("ADD_ROW_GREEN", palette::ADD_ROW_GREEN);
    colour("ADD_ROW_GREEN_HOVER", palette::ADD_ROW_GREEN_HOVER);
    colour("FIELD_BORDER", palette::FIELD_BORDER);
    colour("FOCUS_BORDER", palette::FOCUS_BORDER);
    colour("FIELDSET_BORDER", palette::FIELDSET_BORDER);
    colour("SCROLL_TRACK", palette::SCROLL_TRACK);
    colour("SCROLL_THUMB", palette::SCROLL_THUMB);
    colour("SCROLL_THUMB_HOVER", palette::SCROLL_THUMB_HOVER);
    colour("LIGHT_SCROLL_TRACK", palette::LIGHT_SCROLL_TRACK);
    colour("LIGHT_SCROLL_THUMB", palette::LIGHT_SCROLL_THUMB);
    colour("LIGHT_SCROLL_THUMB_HOVER", palette::LIGHT_SCROLL_THUMB_HOVER);
    // Numbers go in as plain decimal text with no unit, so the rules write the unit after the
    // brace, as in "{HOME_TITLE_PX}px".
    const auto number = [&names](const char* name, int value) {
        names.insert(QString::fromLatin1(name), QString::number(value));
    };
    // The base text size, which the rules write as "{REM_PX}px". The sizes below are derived from
    // it.
    number("REM_PX", REM_PX);
    // Integer arithmetic that multiplies before it divides, so a half is kept where it can be: a
    // rem of 15 would give 15 * 5 / 2 = 37 here, where 15 / 2 * 5 would give 35.
    number("HOME_TITLE_PX", REM_PX * 5 / 2);
    number("HOME_MENU_PX", REM_PX * 2);
    // Three halves of the rem. A rem of 15 would give 22, because integer division drops the half.
    number("RECOVERY_RESTORE_PX", REM_PX * 3 / 2);
    // Written after font-weight as a bare number, as "{WEIGHT_EMPHASIS}" in the home title rule.
    number("WEIGHT_EMPHASIS", WEIGHT_EMPHASIS);
    // Named styles appear in the rules only as selectors. Each style listed here becomes the key
    // "." plus its name, with its selector as the value, so a rule text can only use the styles in
    // this list.
    for (const StyleClassName style : {styles::H1,
                                       styles::H2,
                                       styles::FORM,
                                       styles::OVERLAY,
                                       styles::ERROR_BAND,
                                       styles::TEXT_LENGTH,
                                       styles::SCROLL_LIGHT,
                                       styles::BUTTON_BARE,
                                       styles::BUTTON_OUTLINE,
                                       styles::BUTTON_MENU,
                                       styles::BUTTON_MENU_RECT,
                                       styles::BUTTON_CONFIRM,
                                       styles::BUTTON_CANCEL,
                                       styles::PACKAGE_TABLE,
                                       styles::ADD_ROW,
                                       styles::HOME_MENU,
                                       styles::HOME_FOOTER_LINK,
                                       styles::RECOVERY_ROW,
                                       styles::RECOVERY_RESTORE,
                                       styles::RECOVERY_DISCARD,
                                       styles::RECOVERY_CHANGED})
        names.insert(QLatin1Char('.') + style.name(), style.selector());
    return names;
}

// Replaces every "{NAME}" by its value; a name not in the table is a fault of this file.
QString fill(QStringView rules, const QHash<QString, QString>& names)
{
    QString sheet;
    // This sets capacity only. Twice the rules' length leaves room for values longer than their
    // names, so the appends rarely reallocate; the result is as long as it turns out to be.
    sheet.reserve(rules.size() * 2);
    // `from` marks the first character of the rules not yet copied into `sheet`. Each step copies
    // up to the next opening brace and then moves `from` past whatever that brace began.
    qsizetype from = 0;
    while (true) {
        // Only opening braces are searched for. A block's closing brace is never looked for on its
        // own; it passes through inside the copied text.
        const qsizetype open = rules.indexOf(u'{', from);
        // No opening brace is left, so the rest of the rules holds no placeholder and is copied
        // after the loop.
        if (open < 0)
            break;
        // The candidate name runs to the first closing brace after this one. For a block's own
        // brace, that reaches into the block: in "{ background-color: {SECONDARY}; }" the
        // candidate is " background-color: {SECONDARY", which is not a key.
        const qsizetype close = rules.indexOf(u'}', open);
        // The length close - open - 1 leaves out both braces. For "{PRIMARY}" with its brace at
        // position 10, close is 18, and the name is the seven characters from 11: "PRIMARY".
        const QString name = rules.mid(open + 1, close - open - 1).toString();
        const auto value = names.constFind(name);
        // The text before the brace is copied in both cases, so this happens before the lookup's
        // result is tested.
        sheet += rules.mid(from, open - from);
        // A candidate that is not a key means this brace belongs to the sheet itself, not to a
        // placeholder, so only that one character is emitted.
        if (value == names.cend()) {
            // A declaration block's own brace.
            sheet += u'{';
            // Resuming just past this brace, not past the candidate's end, lets the next search
            // find a placeholder inside the block. In the example above, it finds "{SECONDARY}"
            // next and replaces it.
            from = open + 1;
            continue;
        }
        sheet += *value;
        // Skips the placeholder's closing brace, which the value replaces.
        from = close + 1;
    }
    // The text after the last opening brace, including the closing braces of the last blocks.
    sheet += rules.mid(from);
    return sheet;
}

}  // namespace

// The sheet is a function-local static, so the lambda runs once, on the first call, and C++ makes
// concurrent first calls wait for it. Later changes to the palette or the table never reach the
// returned sheet.
QString themeStyleSheet()
{
    static const QString sheet = [] {
        const QHash<QString, QString> names = sheetNames();
        // Both rule texts are filled with one table, built once here, and joined with the general
        // rules first.
        return fill(BASE_RULES, names) + fill(SCREEN_RULES, names);
    }();
    return sheet;
}

}  // namespace vlt
