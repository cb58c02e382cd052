#include "ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <cmath>

#include "MeasuredText.h"

namespace vlt {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

void ElidedLabel::setPlainText(const QString& text)
{
    if (text == plainText_ && !text.isEmpty())
        return;
    plainText_ = text;
    updateGeometry();
    updateShownText();
}

QString ElidedLabel::measuredText() const
{
    return textForMeasuring(plainText_);
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // Measured with fractions and rounded up, so that a text shown at its own width is never cut.
    const QFontMetricsF metrics(font());
    const int textWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance(measuredText()))) + 1;
    return {textWidth + margins.left() + margins.right() + 2 * margin(),
            fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    return {std::min(hint.width(), fontMetrics().horizontalAdvance(QChar(0x2026)) * 3), hint.height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateShownText();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        updateShownText();
    }
}

void ElidedLabel::updateShownText()
{
    const int available = std::max(0, contentsRect().width() - 2 * margin());
    const QString shown = fontMetrics().elidedText(measuredText(), Qt::ElideRight, available);
    if (shown != text())
        setText(shown);
}

}  // namespace vlt
