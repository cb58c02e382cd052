#pragma once

#include <QProxyStyle>

namespace vlt {

// What the style sheet cannot draw: checkboxes with a tick in the primary colour, and no
// focus ring on buttons. Polishing a widget gives it the looks the sheet cannot express
// (widget_looks). Qt's own dialogs are drawn and polished as the base style does it. The menu
// bar's overflow arrow is made only when first drawn: making it reads image files, for which
// Qt loads every image plugin.
class ThemeStyle : public QProxyStyle {
    Q_OBJECT
public:
    ThemeStyle();

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace vlt
