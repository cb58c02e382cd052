#pragma once

#include <QWidget>

namespace vlt {

// Shown in place of a screen that cannot be shown: the status and its message.
class ErrorScreen : public QWidget {
    Q_OBJECT
public:
    ErrorScreen(int status, const QString& message, QWidget* parent = nullptr);

    int status() const { return status_; }
    QString message() const { return message_; }

private:
    int status_;
    QString message_;
};

}  // namespace vlt
