#include "match/objectives/boss/AvoidLaserObjectiveCompleter.h"

#include "combat/PlayerController.h"
#include "combat/bosses/rat/RatBossAI.h"
#include "match/managers/GameManagerBoss.h"

ObjectiveCompleter& AvoidLaserObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<AvoidLaserObjectiveCompleter>(parent);
}

// The laser boss's brain is looked up when the boss arrives; which of its beams should count as a hit
// on the player is not decided yet, so nothing is kept.
void AvoidLaserObjectiveCompleter::OnFirstTick() {
    GameManagerBoss* manager = GameManagerBoss::Instance();
    if (!manager) return;
    manager->OnEnemySet.Subscribe(
        *this, [](PlayerController& enemy) { (void)enemy.Owner().GetComponentInChildren<RatBossAI>(true); });
}
