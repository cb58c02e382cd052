/*
 * Searches every object under `root`, at any depth, for QVariantAnimation children and reports
 * whether any of them is running.
 */
#include "AnimationsRunning.h"

#include <QVariantAnimation>

namespace vlt {

bool animationsRunning(const QObject* root)
{
    const QList<QVariantAnimation*> animations = root->findChildren<QVariantAnimation*>();
    return std::any_of(animations.cbegin(), animations.cend(), [](const QVariantAnimation* animation) {
        return animation->state() == QAbstractAnimation::Running;
    });
}

}  // namespace vlt
