#pragma once
#include <cstdint>

#include "match/managers/GameManagerStory.h"

// A story fight against the clock: `targetCount` minions to defeat within `targetTime` seconds. What
// the HUD and the objectives listen to (the fight's own flow comes with the story levels).
class GameManagerXMinionsOnTime : public GameManagerStoryKind<GameManagerXMinionsOnTime> {
public:
    float targetTime = 30.0f;
    int32_t targetCount = 30;
    int32_t CurrentCount = 0;
    float StartTime = 0.0f;
    engine::Event<int32_t> OnCountChange;
    engine::Event<float, float> OnStartTime;  // (start time, target time)
    engine::Ref<PlayerController> CurrentEnemy;
    engine::Event<PlayerController&> OnEnemySet;
};
