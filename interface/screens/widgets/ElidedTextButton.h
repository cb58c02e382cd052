#pragma once

#include <QPushButton>

#include "ElidedText.h"

namespace vlt {

// A push button for text that comes from a file or the user: shown literally
// ('&' makes no shortcut) and cut with an ellipsis when wider than the button,
// so that a long text never widens the window. Screen readers hear the whole text.
class ElidedTextButton : public QPushButton {
    Q_OBJECT
public:
    explicit ElidedTextButton(QWidget* parent = nullptr);

    void setPlainText(const QString& text);
    QString plainText() const { return text_.plain(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateShownText();

    ElidedText text_;
};

}  // namespace vlt
