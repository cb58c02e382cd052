#pragma once

#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;

namespace vlt {

// Softens a button's change of fill when the pointer or the focus arrives or leaves: a picture
// of the button's place from just before the change is laid over it and fades out, so the old
// fill turns into the new one over the fade's duration. Takes no input; removes itself when done.
class StateFade : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
public:
    // Captures `button` as it looks now. Call before the change takes effect.
    static void start(QWidget* button, int durationMs);

    qreal opacity() const { return opacity_; }
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StateFade(QWidget* button, QPixmap before, int durationMs);

    QPixmap before_;
    qreal opacity_ = 1.0;
};

}  // namespace vlt
