/*
 * Keeps the whole text in an ElidedText and puts into QLabel's own text only the part that fits
 * the contents width. It re-cuts on a new text, a resize, or a font or style change. sizeHint asks
 * for the full measured width, and minimumSizeHint lets layouts shrink the label toward three
 * ellipsis widths.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <cmath>

namespace vlt {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // A Preferred horizontal policy lets layouts shrink the label from its hint down to its
    // minimum hint.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

void ElidedLabel::setPlainText(const QString& text)
{
    // An unchanged text skips the work, except an empty one, which still relayouts and refreshes.
    if (!text_.set(text) && !text.isEmpty())
        return;
    updateGeometry();
    updateShownText();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // Measured with fractions and rounded up, so that a text shown at its own width is never cut.
    const QFontMetricsF metrics(font());
    // Example: an advance of 57.3 px rounds up to 58, plus 1 gives 59.
    const int textWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance(text_.measured()))) + 1;
    return {textWidth + margins.left() + margins.right() + 2 * margin(),
            fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    // The smaller of the two, so a text narrower than three ellipses is not given a minimum wider
    // than itself.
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
    // Subtracts margin() on both sides, as sizeHint adds it.
    const QString shown = text_.shownIn(fontMetrics(), contentsRect().width() - 2 * margin());
    // Only a changed text is set, which avoids needless relayout and repaint.
    if (shown != text())
        setText(shown);
}

}  // namespace vlt
