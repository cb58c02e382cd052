#pragma once

#include <QWidget>

#include "WidgetFollower.h"

class QVariantAnimation;

namespace vlt {

// The glow around a focused field: a ring of translucent blue 0.15 rem wide just outside the
// field's border. It is a sibling drawn beneath the field, so it can reach outside the field's
// own rectangle, which no style can draw in; it follows the field's place and fades with focus
// (a QVariantAnimation, as the style's button fades).
class FocusRing : public QWidget {
    Q_OBJECT
public:
    FocusRing(QWidget* field, qreal cornerRadius);

    QWidget* field() const { return field_->target(); }
    qreal strength() const { return strength_; }
    void setStrength(qreal strength);

    // Fades towards shown (1) or hidden (0).
    void fadeTo(qreal strength, int durationMs);

    // The ring of a field, if it has one.
    static FocusRing* of(const QWidget* field);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void fieldChanged(WidgetFollower::Change change);

    qreal cornerRadius_;
    qreal strength_ = 0;
    QVariantAnimation* fade_;
    WidgetFollower* field_;
};

}  // namespace vlt
