#pragma once

#include <functional>

#include "Overlay.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace vlt {

class Theme;

// A modal message on the tinted overlay over the whole window, with one confirm button. The panel
// stays inside the window at any size; a message too tall for it scrolls. It never closes
// itself: its owner hides or deletes it, usually from onOk. Escape, Enter and
// clicks on the tinted overlay do nothing, and it does not take the keyboard focus. Screen
// readers hear it as an alert named by its message.
class NotificationDialog : public Overlay {
    Q_OBJECT
public:
    // `window` is the widget to cover; the dialog follows its size.
    NotificationDialog(const Theme& theme, QWidget* window);

    // Bold runs between "<strong>" and "</strong>", line breaks as "<br>"; all else literal.
    void setMessage(const QString& markup);
    QString message() const { return markup_; }

    // Called when the confirm button is pressed; without one the button does nothing.
    void setOnOk(std::function<void()> onOk) { onOk_ = std::move(onOk); }

    QPushButton* confirmButton() const { return confirm_; }
    QLabel* messageLabel() const { return label_; }
    QFrame* panel() const { return panel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitToWindow();

    QString markup_;
    std::function<void()> onOk_;
    QFrame* panel_;
    QScrollArea* scroller_;
    QLabel* label_;
    QPushButton* confirm_;
};

}  // namespace vlt
