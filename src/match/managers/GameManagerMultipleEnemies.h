#pragma once
#include <cstdint>
#include <vector>

#include "match/managers/GameManagerStory.h"

class CharacterSpawner;
class PlayerController;

// A story fight against several enemies at once, numbered from 0 by their spawners. With tutorial
// steps every enemy waits, switched off, until they are done.
class GameManagerMultipleEnemies : public GameManagerStoryKind<GameManagerMultipleEnemies> {
public:
    engine::Ref<CharacterSpawner> PlayerSpawner;
    std::vector<engine::Ref<CharacterSpawner>> EnemySpawners;
    std::vector<engine::AssetRef<CharacterCreatorInfo>> enemyTemplates;
    std::vector<engine::Ref<PlayerController>> CurrentEnemies;
    engine::Event<PlayerController&, int32_t> OnEnemySet;  // (enemy, its index)

    void StartWithoutTutorials() override;
    void StartBeforeTutorials() override;
    void StartAfterTutorials() override;
    void StopGame() override { IsPlaying = false; }
    void RestartGame() override {}
    void Tick() override {}
    // The enemy of that spawner; this level makes none.
    virtual PlayerController* CreateEnemy(int32_t) { return nullptr; }

private:
    void SetEnemiesActive(bool active);
};
