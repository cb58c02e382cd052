#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace vlt {

// The `form` panel: a translucent column with 16 px padding, 6 px corners and a soft shadow.
// Put it into a page with centredFormRow() to give it 70 % of the width.
class FormPanel : public QFrame {
    Q_OBJECT
public:
    explicit FormPanel(QWidget* parent = nullptr);

    QVBoxLayout* column() const { return column_; }

    // Adds a caption above a control, as a labelled field of the panel.
    QLabel* addField(const QString& caption, QWidget* control);

private:
    QVBoxLayout* column_;
};

// A row that centres `panel` at `widthPercent` of the available width with 0.5 rem above and below.
QHBoxLayout* centredFormRow(QWidget* panel, int widthPercent = 70);

}  // namespace vlt
