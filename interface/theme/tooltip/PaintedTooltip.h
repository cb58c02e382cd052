#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include "TooltipPlacement.h"

class QWidget;

namespace vlt {

class TooltipBubble;

// The tooltip of items a widget paints itself (boxes of a canvas, icons in table cells): the
// host says which rectangle of it the pointer is over and the bubble shows there. Lives as the
// host's child; the bubble lives in the host's window and goes with it.
class PaintedTooltip : public QObject {
    Q_OBJECT
public:
    explicit PaintedTooltip(QWidget* host);
    ~PaintedTooltip() override;

    // Fades the bubble in for `rectInHost`; showing the same text at the same place again
    // leaves a bubble that is already fading in alone.
    void show(const QRect& rectInHost, const QString& text, TooltipPlacement placement);
    // Shown at once, without fading (pictures, tests).
    void showNow(const QRect& rectInHost, const QString& text, TooltipPlacement placement);
    void hide();

    TooltipBubble* bubble() const { return bubble_; }
    bool isShown() const { return shown_; }

    static PaintedTooltip* of(const QWidget* host);
    static PaintedTooltip* ensure(QWidget* host);

private:
    // Whether the bubble needs to fade in (it was hidden or shows something else now).
    bool prepare(const QRect& rectInHost, const QString& text, TooltipPlacement placement);

    QWidget* host_;
    QPointer<TooltipBubble> bubble_;
    QRect rect_;
    QString text_;
    TooltipPlacement placement_ = TooltipPlacement::Above;
    bool shown_ = false;
};

}  // namespace vlt
