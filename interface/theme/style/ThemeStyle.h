#pragma once

#include <QHash>
#include <QProxyStyle>

#include "ButtonLook.h"

class QPushButton;

namespace vlt {

class ButtonFade;

// What the style sheet cannot draw: checkboxes with a tick in the primary colour, no focus ring
// on buttons, a button's fade from one look to the next as the pointer or the focus comes and
// goes (ButtonFade, one per button while it runs: each step blends the sheet's drawing of the
// old look with that of the new), and push buttons drawn at an opacity (ButtonLook: disabled
// ones, `btn-hover-highlight` ones at rest). Polishing a widget gives it the looks the sheet cannot
// express (widget_looks). Qt's own dialogs are drawn and polished as the base style does it.
// The menu bar's overflow arrow is made only when first drawn: making it reads image files, for
// which Qt loads every image plugin.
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

    // The pointer, the focus and the paint of the push buttons it polished.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changeLook(QPushButton* button, ButtonLook from, ButtonLook to);
    // Paints a fading or translucent button in its stead; false leaves the painting to it.
    bool paintButton(QPushButton* button);

    QHash<const QWidget*, ButtonFade*> fades_;
};

}  // namespace vlt
