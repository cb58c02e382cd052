#pragma once

#include <QComboBox>

namespace vlt {

// A select of a form. Turning the wheel over it while it is closed and the user is not in it
// scrolls what holds it, as over a number field, instead of changing its choice. Screen
// readers hear it by its accessible name (the caption of its field) and its choice as its value.
class SelectField : public QComboBox {
    Q_OBJECT
public:
    explicit SelectField(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace vlt
