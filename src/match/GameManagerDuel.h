#pragma once
#include <memory>

#include "match/GameManagerBase.h"
#include "platform/core/Routine.h"

class CharacterCreatorInfo;
class WeaponInfoBase;

// A plain duel: spawns the player's and the enemy's character through the environment's spawners,
// lets each stack's shot detection watch the opposing weapon, counts down, and completes when one of
// the two dies. (The bounty match manager takes its place in the game.)
class GameManagerDuel : public GameManagerBase {
public:
    std::shared_ptr<CharacterCreatorInfo> playerCreator;
    std::shared_ptr<CharacterCreatorInfo> enemyCreator;
    std::shared_ptr<WeaponInfoBase> playerWeapon;
    std::shared_ptr<WeaponInfoBase> enemyWeapon;
    float countdown = 1.5f;  // seconds between the start and the fight
    bool setupOnFirstTick = true;

    engine::Ref<PlayerController> Enemy;
    float FightStartTime() const { return fightStart_; }

    void OnFirstTick() override;
    // Spawns both characters, raises OnGameSetup and starts the match.
    void SetupGame() override;
    void StartWithoutTutorials() override;
    void Complete(bool win) override;

private:
    engine::Routine CountDown();
    float fightStart_ = -1.0f;
};
