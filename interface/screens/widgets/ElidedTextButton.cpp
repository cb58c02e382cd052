#include "ElidedTextButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace vlt {

namespace {
// Far more characters than any screen can show at once; a longer text is cut
// before it is measured so that measuring stays cheap.
constexpr qsizetype kLongestMeasuredText = 2000;
}  // namespace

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
    QString measured = plainText_;
    if (measured.size() > kLongestMeasuredText) {
        measured.truncate(kLongestMeasuredText);
        if (measured.back().isHighSurrogate())
            measured.chop(1);
        measured += QChar(0x2026);
    }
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
