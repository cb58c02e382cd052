#include "Theme.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vlt {

class ThemeEventFilter {};

Theme::Theme(const AssetSource& assets) : assets_(assets) {}

Theme::~Theme() = default;

QIcon Theme::icon(QStringView name) const
{
    const auto bytes = assets_.load(QStringLiteral("/icons/%1.svg").arg(name));
    if (!bytes)
        return {};
    QSvgRenderer renderer(*bytes);
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace vlt
