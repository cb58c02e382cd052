#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vlt {

// Inside `scope` (a widget and its children in the same window): no context menu, and the
// function keys do nothing, except F3. Every other key is left alone, and so is every other
// window, such as a file dialog with its own menus. Install it on the application.
class InputSuppressor : public QObject {
    Q_OBJECT
public:
    explicit InputSuppressor(QWidget* scope, QObject* parent = nullptr) : QObject(parent), scope_(scope) {}

    static bool isSuppressedKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inScope(QObject* watched) const;

    QPointer<QWidget> scope_;
};

}  // namespace vlt
