#pragma once
#include "match/managers/GameManagerStory.h"

// A story boss duel: what the HUD and the objectives listen to (the duel's own flow comes with the
// story levels).
class GameManagerBoss : public GameManagerStoryKind<GameManagerBoss> {
public:
    engine::Ref<PlayerController> CurrentEnemy;
    engine::Event<PlayerController&> OnEnemySet;
};
