/*
 * Runs one opacity animation per table row for the remove buttons, repainting that row through the
 * callback on each step and at the end. opacity gives the running value, or else full or
 * REST_OPACITY. setLit starts again from wherever the row's old fade had reached.
 */
#include "RemoveButtonFades.h"

#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ThemeMetrics.h"

namespace vlt {

RemoveButtonFades::RemoveButtonFades(std::function<void(int row)> repaint, QObject* parent)
    : QObject(parent), repaint_(std::move(repaint))
{
}

qreal RemoveButtonFades::opacity(int row, bool lit) const
{
    const QVariantAnimation* fade = fades_.value(row);
    if (fade && fade->state() == QAbstractAnimation::Running)
        return fade->currentValue().toReal();
    return lit ? 1.0 : REST_OPACITY;
}

void RemoveButtonFades::setLit(int row, bool lit)
{
    if (row < 0)
        return;
    const qreal from = opacity(row, !lit);
    const qreal to = lit ? 1.0 : REST_OPACITY;
    delete fades_.take(row);
    if (from == to) {
        repaint_(row);
        return;
    }
    auto* fade = new QVariantAnimation(this);
    fade->setObjectName(QStringLiteral("removeButtonFade"));
    // The whole way takes the fade time; a fade turned round takes what it has come.
    fade->setDuration(std::max(1, static_cast<int>(std::lround(FADE_MS * std::abs(to - from) / (1.0 - REST_OPACITY)))));
    fade->setStartValue(from);
    fade->setEndValue(to);
    connect(fade, &QVariantAnimation::valueChanged, this, [this, row] { repaint_(row); });
    connect(fade, &QVariantAnimation::finished, this, [this, row, fade] {
        // A newer fade for the same row stays in the map.
        if (fades_.value(row) == fade)
            fades_.remove(row);
        fade->deleteLater();
        repaint_(row);
    });
    fades_.insert(row, fade);
    fade->start();
}

void RemoveButtonFades::clear()
{
    // Drops every fade without a last repaint.
    qDeleteAll(std::exchange(fades_, {}));
}

}  // namespace vlt
