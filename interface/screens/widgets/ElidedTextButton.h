#pragma once

#include <QPushButton>

namespace vlt {

// A push button for text that comes from a file or the user: shown literally
// ('&' makes no shortcut) and cut with an ellipsis when wider than the button,
// so that a long text never widens the window.
class ElidedTextButton : public QPushButton {
    Q_OBJECT
public:
    explicit ElidedTextButton(QWidget* parent = nullptr);

    void setPlainText(const QString& text);
    QString plainText() const { return plainText_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateShownText();

    QString plainText_;
};

}  // namespace vlt
