#pragma once
#include <cstdint>
#include <vector>

#include "match/managers/GameManagerStory.h"

class CharacterSpawner;
class PlayerController;

// A story fight against the clock: `targetCount` minions to defeat within `targetTime` seconds of the
// fight's start. The player's death loses the level; when the time is up the level is won with enough
// minions defeated, else lost. The clock is read on every tenth frame.
class GameManagerXMinionsOnTime : public GameManagerStoryKind<GameManagerXMinionsOnTime> {
public:
    float targetTime = 30.0f;
    int32_t targetCount = 30;
    int32_t CurrentCount = 0;
    float StartTime = 0.0f;
    engine::Event<int32_t> OnCountChange;
    engine::Event<float, float> OnStartTime;  // (start time, target time)
    engine::AssetRef<CharacterCreatorInfo> enemyTemplate;
    engine::Ref<CharacterSpawner> PlayerSpawner;
    std::vector<engine::Ref<CharacterSpawner>> EnemySpawners;
    engine::Ref<PlayerController> CurrentEnemy;
    engine::Event<PlayerController&> OnEnemySet;

    void SetupGame() override;
    void StartWithoutTutorials() override;
    void StartBeforeTutorials() override;
    void StartAfterTutorials() override;
    void StopGame() override { IsPlaying = false; }
    void RestartGame() override {}
    void Tick() override;
    void AfterCountDown() override;
    // A minion at a spawner drawn at random; this level makes none.
    virtual PlayerController* CreateEnemy();
    void StartNextFight();

private:
    void SetEnemyActive(bool active);
};
