/*
 * Creates the completer for the boss objective and passes the outcome of the boss manager's
 * OnComplete to TryToComplete; without a manager nothing is subscribed.
 */
#include "match/objectives/boss/EliminateEnemyObjectiveCompleter.h"

#include "match/managers/GameManagerBoss.h"

ObjectiveCompleter& EliminateEnemyObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<EliminateEnemyObjectiveCompleter>(parent);
}

void EliminateEnemyObjectiveCompleter::OnFirstTick() {
    GameManagerBoss* manager = GameManagerBoss::Instance();
    if (manager) manager->OnComplete.Subscribe(*this, [this](bool win) { TryToComplete(win); });
}
