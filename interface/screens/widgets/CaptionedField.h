#pragma once

#include <QString>

class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;

namespace vlt {

// A caption above its control, as the fields of a form panel are laid out. The tooltip, if
// any, covers caption and control, and screen readers hear it as the control's description;
// they hear the caption as its name. The control is made with `widget()` as its parent and
// then placed: a control made elsewhere and moved in would take all its looks a second time.
class CaptionedField {
public:
    // A new widget under `parent` holds caption and control.
    CaptionedField(const QString& caption, QWidget* parent, const QString& tooltip = {});

    // Lays the caption out in `holder` itself, which has no layout yet (a field widget of its own).
    static CaptionedField inside(QWidget* holder, const QString& caption);

    QWidget* widget() const { return field_; }
    QLabel* caption() const { return label_; }
    // The column under the caption, for what follows the control.
    QVBoxLayout* column() const { return layout_; }
    // Places the control under the caption.
    QWidget* place(QWidget* control) const;
    // Places a row of controls, made with `widget()` as their parent, under the caption;
    // `named` is the one screen readers hear by the caption.
    QWidget* place(QLayout* row, QWidget* named) const;
    // A second control under the first, 4 px lower.
    void addUnder(QWidget* control) const;

private:
    CaptionedField(QWidget* field, const QString& caption, const QString& tooltip);
    void describe(QWidget* control) const;

    QWidget* field_;
    QVBoxLayout* layout_;
    QLabel* label_;
    QString tooltip_;
};

}  // namespace vlt
