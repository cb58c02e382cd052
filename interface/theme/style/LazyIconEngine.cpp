/*
 * Hands every draw and measure call to a QIcon that icon() makes from the stored maker on the
 * first such call and keeps; clone() copies the maker and any icon already made.
 */
#include "LazyIconEngine.h"

namespace vlt {

const QIcon& LazyIconEngine::icon()
{
    // No maker gives a null icon, which is made once like any other.
    if (!made_)
        made_ = make_ ? make_() : QIcon();
    return *made_;
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QPixmap LazyIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

}  // namespace vlt
