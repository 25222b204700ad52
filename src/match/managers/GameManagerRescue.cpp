/*
 * Looks for the first RescueTarget among the scene's objects and loses the level on its death; a
 * repeated set-up skips this, so the death is not subscribed twice.
 */
#include "match/managers/GameManagerRescue.h"

#include "combat/RescueTarget.h"
#include "platform/core/Engine.h"

void GameManagerRescue::SetupGame() {
    if (SetupCount() > 0) {
        GameManagerBoss::SetupGame();
        return;
    }
    RescueTarget* found = nullptr;
    engine::Engine::ForEachObject([&found](engine::SceneObject& object) {
        if (!found) found = object.GetComponent<RescueTarget>();
    });
    rescueTarget = found;
    if (found) {
        found->OnDeath.Subscribe(*this, [this] { FinishLevel(false); });
    }
    GameManagerBoss::SetupGame();
}
