/*
 * Claims the single environment slot and finds opponents through the two spawners' current
 * characters.
 */
#include "match/environment/EnvironmentManager.h"

#include "app/SingleInstance.h"
#include "combat/PlayerController.h"
#include "match/spawning/CharacterSpawner.h"

void EnvironmentManager::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

PlayerController* EnvironmentManager::GetEnemyOf(const PlayerController* player) const {
    PlayerController* ofPlayer = playerSpawner ? playerSpawner->Current() : nullptr;
    PlayerController* ofEnemy = enemySpawner ? enemySpawner->Current() : nullptr;
    // Without the null test, a null player would match an empty player spawner and get the enemy.
    if (player && player == ofPlayer) return ofEnemy;
    return ofPlayer;
}
