#include "ElidedTextButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include "MeasuredText.h"

namespace vlt {

ElidedTextButton::ElidedTextButton(QWidget* parent) : QPushButton(parent)
{
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

void ElidedTextButton::setPlainText(const QString& text)
{
    plainText_ = text;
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
    const QString measured = textForMeasuring(plainText_);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int available = std::max(0, std::min(contents.width(), width()) - fontMetrics().averageCharWidth());
    QString shown = fontMetrics().elidedText(measured, Qt::ElideRight, available);
    shown.replace(u'&', QStringLiteral("&&"));
    if (shown != text())
        setText(shown);
}

}  // namespace vlt
