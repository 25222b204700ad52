#include "match/managers/GameManagerBoss.h"

#include "app/ComponentExtensions.h"
#include "combat/PlayerController.h"

void GameManagerBoss::SetCharacterActive(const engine::Ref<PlayerController>& character, bool active) {
    if (character) character->Owner().SetActive(active);
}

void GameManagerBoss::StartWithoutTutorials() {
    StartWithoutTutorialsBase();
    IsPlaying = false;
    StartRoutine(CountDown());
}

void GameManagerBoss::StartBeforeTutorials() {
    StartWithoutTutorialsBase();
    SetCharacterActive(CurrentEnemy, false);
}

void GameManagerBoss::StartAfterTutorials() {
    SetCharacterActive(CurrentEnemy, true);
    AfterCountDown();
}

void GameManagerBoss::StartNextFight() {
    engine::Ref<GameManagerBoss> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self] {
            if (!self) return;
            self->IsPlaying = false;
            self->StartRoutine(self->CountDown());
        },
        1.0f);
}
