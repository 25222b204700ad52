/*
 * Listens to the hits of each fired bullet, counts those flagged as headshots and compares the
 * total with the amount on the completion check.
 */
#include "match/objectives/shots/HeadshotObjectiveCompleter.h"

#include <fmt/format.h>

#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Log.h"

ObjectiveCompleter& HeadshotObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<HeadshotObjectiveCompleter>(parent);
}

void HeadshotObjectiveCompleter::OnBulletFired(BulletSuperBase& bullet) {
    bullet.OnHitTarget.Subscribe(*this, [this](Target&, const BulletHitInfo& hit) {
        // Other hits pass without resetting anything: the headshots need not be in a row.
        if (hit.isHeadshot) ++count;
    });
}

bool HeadshotObjectiveCompleter::TryToComplete(bool win) {
    engine::Log::Info(fmt::format("Headshots {}", count));
    return CompleteWhen(win && count >= Info->amount);
}
