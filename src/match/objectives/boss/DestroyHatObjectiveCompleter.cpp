/*
 * Makes the hat objective's completer and has it note when the boss's hat is destroyed.
 */
#include "match/objectives/boss/DestroyHatObjectiveCompleter.h"

#include "combat/HatTarget.h"
#include "combat/PlayerController.h"
#include "match/managers/GameManagerBoss.h"

ObjectiveCompleter& DestroyHatObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<DestroyHatObjectiveCompleter>(parent);
}

void DestroyHatObjectiveCompleter::OnFirstTick() {
    AtGameStart([this] {
        GameManagerBoss* manager = GameManagerBoss::Instance();
        // The boss is looked up at game start, since it may not have spawned by the first tick.
        if (!manager || !manager->CurrentEnemy) return;
        HatTarget* hat = manager->CurrentEnemy->Owner().GetComponentInChildren<HatTarget>(true);
        // Only notes the kill; completion waits for TryToComplete on a win.
        if (hat) hat->OnDeath.Subscribe(*this, [this] { isCompleted = true; });
    });
}
