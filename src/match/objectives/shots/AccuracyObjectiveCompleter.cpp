/*
 * Subscribes to each bullet as it is fired, then compares landed with fired bullets when the
 * completion check runs.
 */
#include "match/objectives/shots/AccuracyObjectiveCompleter.h"

#include <fmt/format.h>

#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Log.h"

ObjectiveCompleter& AccuracyObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<AccuracyObjectiveCompleter>(parent);
}

void AccuracyObjectiveCompleter::OnBulletFired(BulletSuperBase& bullet) {
    ++bulletsShot;
    bullet.OnHitTarget.Subscribe(*this, [this](Target&, const BulletHitInfo&) { ++bulletsLanded; });
}

bool AccuracyObjectiveCompleter::TryToComplete(bool win) {
    // Without a shot there is no ratio to form, so the check fails even at a percentage of 0.
    if (bulletsShot == 0) return false;
    const float ratio = static_cast<float>(bulletsLanded) / static_cast<float>(bulletsShot);
    engine::Log::Info(fmt::format("Accuracy {}", ratio));
    return CompleteWhen(win && ratio >= Info->percentage);
}
