/*
 * Decides how a themed button looks at a given moment and whether the style should fade between
 * looks. buttonLook builds a ButtonLook from pointer, focus, enabled state and style classes.
 * Hover and focus may be overridden to ask for a look other than the current one.
 * pushButtonPicture renders a push button in a given look to a pixmap for ButtonFade to blend.
 */
#include "ButtonLook.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <algorithm>

#include "StyleClass.h"
#include "ThemeEffects.h"
#include "ThemeEventFilter.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

// Named styles whose fill changes under the pointer or with focus.
constexpr StyleClassName FADING_STYLES[] = {styles::BUTTON_OUTLINE, styles::BUTTON_MENU,   styles::BUTTON_MENU_RECT,
                                            styles::BUTTON_CONFIRM, styles::BUTTON_CANCEL, styles::HOME_MENU,
                                            styles::ADD_ROW};
// The screens' own buttons whose fill the sheet changes under the pointer or with focus, by the
// object names its rules dress them by.
constexpr QStringView FADING_PARTS[] = {u"editorRemovalUndo", u"editorFallbackBack"};

bool isForced(const QWidget* widget, const char* property)
{
    return widget->property(property).toBool();
}

}  // namespace

ButtonLook buttonLook(const QAbstractButton* button, std::optional<bool> hover, std::optional<bool> focus)
{
    ButtonLook look;
    // Absent arguments fall back to the button's live state.
    look.hover = hover.value_or(button->underMouse());
    look.focus = focus.value_or(button->hasFocus());
    // The disabled case is checked first, so it wins over the hover-highlight rule. A disabled
    // button stays at DISABLED_BUTTON_OPACITY unless the property keeps it at full, even when
    // forced hover is set.
    if (!button->isEnabled()) {
        if (!button->property(KEEP_OPACITY_WHEN_DISABLED_PROPERTY).toBool())
            look.opacity = DISABLED_BUTTON_OPACITY;
    } else if (hasStyleClass(button, styles::BUTTON_HOVER_HIGHLIGHT)) {
        // Forced hover or focus counts as active, so such a button shows at 1.0 instead of its
        // resting 0.5 without the pointer on it.
        const bool active = look.hover || look.focus || isForced(button, FORCE_HOVER_PROPERTY) ||
                            isForced(button, FORCE_FOCUS_PROPERTY);
        look.opacity = active ? 1.0 : HOVER_HIGHLIGHT_REST_OPACITY;
    }
    return look;
}

bool fadesBetweenLooks(const QAbstractButton* button)
{
    if (!button->isEnabled())
        return false;
    if (std::find(std::begin(FADING_PARTS), std::end(FADING_PARTS), button->objectName()) != std::end(FADING_PARTS))
        return true;
    const QStringList classes = styleClasses(button);
    // BUTTON_HOVER_HIGHLIGHT is not among FADING_STYLES, so it is tested on its own; for it the
    // opacity fades rather than the fill.
    return classes.contains(styles::BUTTON_HOVER_HIGHLIGHT.name()) ||
           std::any_of(std::begin(FADING_STYLES), std::end(FADING_STYLES),
                       [&classes](StyleClassName style) { return classes.contains(style.name()); });
}

QPixmap pushButtonPicture(QPushButton* button, const ButtonLook& look)
{
    // What the button's own painting hands its style, with the look's pointer and focus.
    QStyleOptionButton option;
    option.initFrom(button);
    option.state.setFlag(QStyle::State_MouseOver, look.hover);
    option.state.setFlag(QStyle::State_HasFocus, look.focus);
    option.features = QStyleOptionButton::None;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    if (button->isChecked())
        option.state |= QStyle::State_On;
    if (!button->isFlat() && !button->isDown())
        option.state |= QStyle::State_Raised;
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();

    const qreal ratio = button->devicePixelRatioF();
    // The pixmap is sized in device pixels and tagged with the ratio: a 100x30 button at ratio 2
    // gives 200x60, drawn back at 100x30.
    QPixmap picture(button->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(button->font());
    // The painter is set up like the button's own painter, since the style draws with whatever
    // pen, brush and font the painter holds.
    painter.setPen(button->palette().color(button->foregroundRole()));
    painter.setBrush(button->palette().brush(button->backgroundRole()));
    painter.setLayoutDirection(button->layoutDirection());
    button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
    return picture;
}

}  // namespace vlt
