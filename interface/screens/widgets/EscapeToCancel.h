#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace vlt {

// Escape, pressed without modifiers anywhere inside a view that no child answered, cancels the
// view: `cancel` says whether it did anything, and a key it passes over goes on as before.
class EscapeToCancel : public QObject {
    Q_OBJECT
public:
    EscapeToCancel(QWidget* view, std::function<bool()> cancel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> cancel_;
};

}  // namespace vlt
