/*
 * Keeps the whole text as the accessible name and shows on the button a cut copy that fits the
 * style's contents rect. '&' is doubled so that it shows literally. The Ignored horizontal policy
 * lets the layout size the button regardless of its text.
 */
#include "ElidedTextButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace vlt {

ElidedTextButton::ElidedTextButton(QWidget* parent) : QPushButton(parent)
{
    // Ignored: the layout gives the width, and the text follows it.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

void ElidedTextButton::setPlainText(const QString& text)
{
    text_.set(text);
    setAccessibleName(text);
    updateShownText();
}

void ElidedTextButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    updateShownText();
}

void ElidedTextButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateShownText();
}

void ElidedTextButton::updateShownText()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QString shown =
        text_.shownIn(fontMetrics(), std::min(contents.width(), width()) - fontMetrics().averageCharWidth());
    // Doubling comes after eliding, so the escapes take no part in the width measurement.
    shown.replace(u'&', QStringLiteral("&&"));
    if (shown != text())
        setText(shown);
}

}  // namespace vlt
