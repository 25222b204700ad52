#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/managers/GameManagerStory.h"

class CharacterSpawner;
class PlayerController;

// A story boss duel. The loader hands it the player's and the boss's spawners and the boss creators.
// The first set-up spawns the player (its modified values, current skin and upgraded current weapon,
// as in a bounty) and then the level's first boss; once both stand it raises OnEnemySet and
// OnGameSetup. The boss's death wins the level, the player's (or whatever else the level must keep
// alive) loses it, whichever comes first. Without tutorial steps it counts down and fights; with steps
// the boss waits, switched off, until they are done and the fight starts without a countdown.
class GameManagerBoss : public GameManagerStoryKind<GameManagerBoss> {
public:
    engine::Ref<CharacterSpawner> PlayerSpawner;
    engine::Ref<CharacterSpawner> EnemySpawner;
    std::vector<engine::AssetRef<CharacterCreatorInfo>> enemyTemplates;
    engine::Ref<PlayerController> CurrentEnemy;
    int32_t m_currentEnemy = -1;
    engine::Event<PlayerController&> OnEnemySet;

    void SetupGame() override;
    void StartWithoutTutorials() override;
    void StartBeforeTutorials() override;
    void StartAfterTutorials() override;
    void StopGame() override { IsPlaying = false; }
    void RestartGame() override {}
    void Tick() override {}
    // Spawns the next boss of enemyTemplates; it arrives, in this frame or a later one, through
    // OnEnemySet.
    virtual void CreateEnemy();
    // One second later the countdown of another fight starts; nothing calls it.
    void StartNextFight();

protected:
    bool CharactersReady() const override { return charactersReady_; }
    // The story start of the base manager: the match's input, IsPlaying and OnGameStart.
    void StartWithoutTutorialsBase() { GameManagerStory::StartWithoutTutorials(); }
    // A switched-off character stands where it is and neither moves nor shoots; it stays in sight.
    static void SetCharacterActive(const engine::Ref<PlayerController>& character, bool active);
    // Switches the boss off while the tutorial steps run (also one that arrives meanwhile), or on again.
    void SetBossesOff(bool off);
    // The first end of the fight completes the level; both characters fade out two seconds later.
    void FinishLevel(bool win);

private:
    void SpawnPlayer();
    void PlayerArrived(PlayerController& player);
    void EnemyArrived(PlayerController& enemy);
    // The level cannot be played: logged, the player's message kept, and the match is cancelled.
    void FailSetup(const std::string& messageId, const std::string& what);
    engine::Routine FadeOut();

    bool charactersReady_ = false;
    bool bossesOff_ = false;  // the tutorial steps run: a boss arriving now waits switched off
    bool finished_ = false;
};
