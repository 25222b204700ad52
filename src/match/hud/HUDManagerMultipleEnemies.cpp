/*
 * Adds to the basic HUD a subscription to the manager's enemy event, so that an announced enemy is
 * handed to the bar at the same index. Nothing is subscribed when that manager does not exist.
 */
#include "match/hud/HUDManagerMultipleEnemies.h"

#include "combat/PlayerController.h"
#include "match/hud/TargetUI.h"
#include "match/managers/GameManagerMultipleEnemies.h"

void HUDManagerMultipleEnemies::Setup() {
    HUDManagerBasic::Setup();
    GameManagerMultipleEnemies* manager = GameManagerMultipleEnemies::Instance();
    if (!manager) return;
    engine::Ref<HUDManagerMultipleEnemies> self(this);
    manager->OnEnemySet.Subscribe(*this, [self](PlayerController& enemy, int32_t index) {
        // An index past the template's slots has no bar to follow it.
        if (!self || index < 0 || static_cast<size_t>(index) >= self->m_enemyTargets.size()) return;
        if (TargetUI* bar = self->m_enemyTargets[static_cast<size_t>(index)].Get()) bar->Setup(enemy);
    });
}
