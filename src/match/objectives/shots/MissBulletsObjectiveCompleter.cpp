/*
 * Counts the miss event of each fired bullet and completes a won match once enough have missed.
 */
#include "match/objectives/shots/MissBulletsObjectiveCompleter.h"

#include <fmt/format.h>

#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Log.h"

ObjectiveCompleter& MissBulletsObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<MissBulletsObjectiveCompleter>(parent);
}

void MissBulletsObjectiveCompleter::OnBulletFired(BulletSuperBase& bullet) {
    // The count rises when the miss is reported, not when the bullet is fired.
    bullet.OnMiss.Subscribe(*this, [this] { ++count; });
}

bool MissBulletsObjectiveCompleter::TryToComplete(bool win) {
    engine::Log::Info(fmt::format("Bullet misses {}", count));
    return CompleteWhen(win && count >= Info->amount);
}
