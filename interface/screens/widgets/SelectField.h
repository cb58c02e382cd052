#pragma once

#include <QComboBox>

namespace vlt {

// A select of a form. The wheel never changes its choice, even while the user is in it: turned
// over a closed select it scrolls what holds it. Screen readers hear it by its accessible name
// (the caption of its field), its choice as its text, and its options, the chosen one selected,
// in its list.
class SelectField : public QComboBox {
    Q_OBJECT
public:
    explicit SelectField(QWidget* parent = nullptr);

    // Takes the option at `index` as the user's choice, as a click on it in the open list does.
    void choose(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace vlt
