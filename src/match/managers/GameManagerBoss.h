#pragma once
#include <cstdint>
#include <vector>

#include "match/managers/GameManagerStory.h"

class CharacterSpawner;
class PlayerController;

// A story boss duel. The loader hands it the player's and the boss's spawners and the boss creators.
// Without tutorial steps it counts down and fights; with steps the boss waits, switched off, until they
// are done and the fight starts without a countdown.
class GameManagerBoss : public GameManagerStoryKind<GameManagerBoss> {
public:
    engine::Ref<CharacterSpawner> PlayerSpawner;
    engine::Ref<CharacterSpawner> EnemySpawner;
    std::vector<engine::AssetRef<CharacterCreatorInfo>> enemyTemplates;
    engine::Ref<PlayerController> CurrentEnemy;
    int32_t m_currentEnemy = -1;
    engine::Event<PlayerController&> OnEnemySet;

    void StartWithoutTutorials() override;
    void StartBeforeTutorials() override;
    void StartAfterTutorials() override;
    void StopGame() override { IsPlaying = false; }
    void RestartGame() override {}
    void Tick() override {}
    // The boss of the fight; this level makes none.
    virtual PlayerController* CreateEnemy() { return nullptr; }
    // One second later the countdown of another fight starts; nothing calls it.
    void StartNextFight();

protected:
    // The story start of the base manager: the match's input, IsPlaying and OnGameStart.
    void StartWithoutTutorialsBase() { GameManagerStory::StartWithoutTutorials(); }
    static void SetCharacterActive(const engine::Ref<PlayerController>& character, bool active);
};
