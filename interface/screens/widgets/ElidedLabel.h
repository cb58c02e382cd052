#pragma once

#include <QLabel>

#include "ElidedText.h"

namespace vlt {

// A label for text that comes from a file or the user: always plain text, and cut with
// an ellipsis when wider than the label, so that a long name never widens the window.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setPlainText(const QString& text);
    QString plainText() const { return text_.plain(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateShownText();

    ElidedText text_;
};

}  // namespace vlt
