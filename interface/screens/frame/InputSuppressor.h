#pragma once

#include <QObject>

namespace vlt {

// Application-wide: no context menu anywhere, and the function keys do nothing,
// except F3. Every other key is left alone.
class InputSuppressor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static bool isSuppressedKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vlt
