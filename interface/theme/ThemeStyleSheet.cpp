/*
 * Defines the whole application style sheet as one raw string literal, which themeStyleSheet
 * returns unchanged each time it is called. Rules match named styles with "~=", so a widget whose
 * styleClass holds several words takes every matching rule. Nested rules undo the outer look for
 * inner parts: the line edit inside a spin box or combo box loses its border and padding so no
 * second frame appears. Alpha values are on a 0..255 scale, for example 77 gives the form panel
 * about 30% white.
 */
#include "ThemeStyleSheet.h"

namespace vlt {

// Colours are written as rgba() because the sheet reads "#rrggbbaa" as "#aarrggbb".
// Selectors on named styles carry no widget type, so a style means the same on any widget.
// Each hover or focus rule is paired with the forced state ("forceHover", "forceFocus").
// The text colour comes from the application palette, so a widget's own palette can still change it.
QString themeStyleSheet()
{
    // Rule order matters where specificity ties. "[styleClass~="form"] QLineEdit" and
    // "QLineEdit:disabled" weigh the same, so the later form fill would win over the grey disabled
    // fill; that is why the form block repeats its own disabled rule after it. A menu button's 20
    // px radius with 8 px padding rounds its ends. Zero-sized add-line and sub-line parts hide the
    // scroll bar arrows, and "scroll-light" narrows the bars from 12 to 10 px.
    return QStringLiteral(R"css(
QMainWindow, QDialog, [themeRoot="true"] { background-color: #64b5f6; }

QLabel[styleClass~="h1"] { font-size: 32px; font-weight: 500; margin: 0px; qproperty-alignment: AlignCenter; }
QLabel[styleClass~="h2"] { font-size: 28px; font-weight: 500; margin: 0px; padding: 10px 0px;
    qproperty-alignment: AlignCenter; }

QLineEdit, QAbstractSpinBox, QComboBox, QPlainTextEdit, QTextEdit {
    background-color: white; border: 1px solid #ddd; border-radius: 4px; padding: 4px;
    font-weight: 400; color: #272727; }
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
QPlainTextEdit[forceFocus="true"], QTextEdit[forceFocus="true"] { border-color: #80bdff; }
QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled, QPlainTextEdit:disabled,
QTextEdit:disabled { background-color: #c1c1c1; }

[styleClass~="form"] { background-color: rgba(255, 255, 255, 77); border: none; border-radius: 6px; }
[styleClass~="form"] QLineEdit, [styleClass~="form"] QAbstractSpinBox, [styleClass~="form"] QComboBox,
[styleClass~="form"] QPlainTextEdit, [styleClass~="form"] QTextEdit {
    border: none; border-radius: 0px; background-color: rgba(255, 255, 255, 128); }
[styleClass~="form"] QAbstractSpinBox QLineEdit, [styleClass~="form"] QComboBox QLineEdit {
    background: transparent; }
[styleClass~="form"] QLineEdit:disabled, [styleClass~="form"] QAbstractSpinBox:disabled,
[styleClass~="form"] QComboBox:disabled, [styleClass~="form"] QPlainTextEdit:disabled,
[styleClass~="form"] QTextEdit:disabled { background-color: #c1c1c1; }

QCheckBox { spacing: 3px; }
QCheckBox::indicator { width: 1.25em; height: 1.25em; margin: 3px; }

QGroupBox { border: 1px solid rgba(0, 0, 0, 51); border-radius: 2px; margin-top: 12px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 2px; }

QPushButton, QToolButton {
    background-color: transparent; border: 1px solid #272727; border-radius: 6px;
    padding: 6px 12px; margin: 0px; color: #272727; outline: none; }

[styleClass~="btn-none"] { padding: 0px; border: none; background-color: transparent; outline: none; }

[styleClass~="btn"] { background-color: transparent; border: 1px solid white; }
[styleClass~="btn"]:hover, [styleClass~="btn"]:focus,
[styleClass~="btn"][forceHover="true"], [styleClass~="btn"][forceFocus="true"] {
    background-color: rgba(255, 255, 255, 64); }

[styleClass~="btn-menu"] { border: none; border-radius: 20px; padding: 8px; font-size: 24px;
    background-color: rgba(255, 255, 255, 128); }
[styleClass~="btn-menu"]:hover, [styleClass~="btn-menu"][forceHover="true"] {
    background-color: rgba(255, 255, 255, 191); }

[styleClass~="btn-menu-rect"] { border: none; border-radius: 6px; padding: 8px; font-size: 16px;
    background-color: rgba(255, 255, 255, 128); }
[styleClass~="btn-menu-rect"]:hover, [styleClass~="btn-menu-rect"][forceHover="true"] {
    background-color: rgba(255, 255, 255, 191); }

[styleClass~="btn-menu-confirm"]:hover, [styleClass~="btn-menu-confirm"]:focus,
[styleClass~="btn-menu-confirm"][forceHover="true"], [styleClass~="btn-menu-confirm"][forceFocus="true"] {
    background-color: rgba(85, 139, 47, 179); }
[styleClass~="btn-menu-cancel"]:hover, [styleClass~="btn-menu-cancel"]:focus,
[styleClass~="btn-menu-cancel"][forceHover="true"], [styleClass~="btn-menu-cancel"][forceFocus="true"] {
    background-color: rgba(211, 47, 47, 179); }

QLabel[styleClass~="text-length"] { font-size: 13px; qproperty-alignment: 'AlignRight | AlignVCenter'; }

[styleClass~="error-p"] { color: black; font-weight: 600; padding: 4px;
    background-color: rgba(255, 20, 60, 153); qproperty-alignment: AlignCenter; qproperty-wordWrap: true; }

[styleClass~="overlay"] { background-color: rgba(0, 0, 0, 32); }

QScrollBar:vertical { background: #555; width: 12px; margin: 0px; border: none; }
QScrollBar:horizontal { background: #555; height: 12px; margin: 0px; border: none; }
QScrollBar::handle { background: #333; border: none; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::handle:hover { background: #222; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: #555; border: none; }

[styleClass~="scroll-light"] QScrollBar:vertical { background: #efefef; width: 10px; }
[styleClass~="scroll-light"] QScrollBar:horizontal { background: #efefef; height: 10px; }
[styleClass~="scroll-light"] QScrollBar::handle { background: #ddd; }
[styleClass~="scroll-light"] QScrollBar::handle:hover { background: #ababab; }
[styleClass~="scroll-light"]::corner { background: #efefef; }
)css");
}

}  // namespace vlt
