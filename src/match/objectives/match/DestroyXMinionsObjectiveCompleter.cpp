/*
 * Creates the minion objective's completer and mirrors the timed manager's count into it.
 */
#include "match/objectives/match/DestroyXMinionsObjectiveCompleter.h"

#include "match/managers/GameManagerXMinionsOnTime.h"

ObjectiveCompleter& DestroyXMinionsObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<DestroyXMinionsObjectiveCompleter>(parent);
}

void DestroyXMinionsObjectiveCompleter::OnFirstTick() {
    GameManagerXMinionsOnTime* manager = GameManagerXMinionsOnTime::Instance();
    if (!manager) return;
    // Each event carries the running total, so it replaces count instead of adding to it.
    manager->OnCountChange.Subscribe(*this, [this](int32_t now) { count = now; });
}
