/*
 * Starts a fight against several enemies along two paths: without tutorials the countdown opens
 * it, and with them the enemies are switched off first and the fight opens without a countdown
 * once the tutorials are done.
 */
#include "match/managers/GameManagerMultipleEnemies.h"

#include "combat/PlayerController.h"

void GameManagerMultipleEnemies::SetEnemiesActive(bool active) {
    for (const engine::Ref<PlayerController>& enemy : CurrentEnemies)
        if (enemy) enemy->Owner().SetActive(active);
}

void GameManagerMultipleEnemies::StartWithoutTutorials() {
    GameManagerStory::StartWithoutTutorials();
    StartRoutine(CountDown());
}

void GameManagerMultipleEnemies::StartBeforeTutorials() {
    GameManagerStory::StartWithoutTutorials();
    SetEnemiesActive(false);
}

void GameManagerMultipleEnemies::StartAfterTutorials() {
    AfterCountDown();
    SetEnemiesActive(true);
}
