#pragma once
#include <vector>

#include "match/managers/GameManagerStory.h"

// A story fight against several enemies, numbered from 0: what the HUD listens to (the fight's own flow
// comes with the story levels).
class GameManagerMultipleEnemies : public GameManagerStoryKind<GameManagerMultipleEnemies> {
public:
    std::vector<engine::Ref<PlayerController>> CurrentEnemies;
    engine::Event<PlayerController&, int32_t> OnEnemySet;  // (enemy, its index)
};
