#pragma once

#include <QComboBox>

namespace vlt {

// A select of a form. The wheel never changes its choice, even while the user is in it: turned
// over a closed select it scrolls what holds it. Screen
// readers hear it by its accessible name (the caption of its field) and its choice as its value.
class SelectField : public QComboBox {
    Q_OBJECT
public:
    explicit SelectField(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace vlt
