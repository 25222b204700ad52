#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <gmpxx.h>

#include "match/managers/GameManagerWithCompletionData.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Routine.h"

class CharacterCreatorInfo;
class CharacterSpawner;
class WeaponInfoBase;

// The bounty match's result record: a lost match raises it all zero.
struct GameManagerBountyCompletionData {
    uint64_t damageRecieved = 0;  // the tally of the player's health changes: 0 when it ended as it began
    bool skip = false;
    bool win = false;
    mpz_class coins;
    uint64_t bulletsShot = 0;
    float remainingHealth = 0.0f;
    float time = 0.0f;  // seconds from the fight's start to the win
    int64_t gainedFamePoints = 0;
    int64_t previousFamePoints = 0;
};

// The bounty level's match, in its least form until the bounty catalogue arrives: spawns the player's
// and the enemy's character through the spawners the loader wired, lets the enemy's brain fight,
// counts down 1.5 s, and completes on the first death (the player's a loss, the enemy's a win) with its
// result record.
class GameManagerBounty : public GameManagerWithCompletionData<GameManagerBountyCompletionData> {
public:
    using CompletionData = GameManagerBountyCompletionData;
    static GameManagerBounty* Instance() { return instance_.Get(); }

    engine::Ref<CharacterSpawner> PlayerSpawner;
    engine::Ref<CharacterSpawner> EnemySpawner;
    // Editor values. The player's creator falls back to GameValues' one; an empty weapon is the
    // enemy tuning's default weapon.
    engine::AssetRef<CharacterCreatorInfo> playerCreator;
    engine::AssetRef<CharacterCreatorInfo> enemyCreator;
    engine::AssetRef<WeaponInfoBase> playerWeapon;
    engine::AssetRef<WeaponInfoBase> enemyWeapon;
    float countdown = 1.5f;

    engine::Ref<PlayerController> CurrentEnemy;
    engine::Event<PlayerController&> OnEnemySet;
    engine::Event<float> OnCountdownStart;  // the countdown's seconds
    float startTime = -1.0f;                // game time of the fight's start
    uint64_t damageRecieved = 0;
    uint64_t bulletsShot = 0;

    void OnCreated() override;
    void SetupGame() override;
    void StartWithoutTutorials() override;
    void StartBeforeTutorials() override;
    void StartAfterTutorials() override;
    void CancelGame() override;
    void RestartGame() override {}
    using GameManagerWithCompletionData::Complete;
    void Complete(const CompletionData& record, bool win) override;

    // The player's character would die: the prompt halves the time scale for 1 s of game time, restores
    // it and asks OnTryToRevive's listener; with no listener (or once the match has ended) it answers
    // false, so the character never waits for ever.
    void HandleTryToRevive(std::function<void(bool)> answer);

protected:
    virtual engine::Routine CountDown();
    virtual void AfterCountDown();

private:
    void SpawnEnemy();
    void EnemyArrived(PlayerController& enemy);
    void Win();
    void Loss();
    engine::Routine RevivePrompt(std::function<void(bool)> answer);
    std::shared_ptr<WeaponInfoBase> EnemyWeapon() const;

    static inline engine::Ref<GameManagerBounty> instance_;
    engine::Subscription afterSetup_;
};
