#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gmpxx.h>

#include "app/audio/ClipInfo.h"
#include "match/managers/GameManagerWithCompletionData.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Routine.h"

namespace Abilities {
class AbilityBase;
}
class BountyAsset;
class BountySelectorScreen;
class CharacterCreatorInfo;
class CharacterSpawner;
class PlayerInfo;
class SkinInfo;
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

// The bounty level's match: finds the current bounty (or has the player pick one of the offers), spawns
// the player with the modified values, the current skin and the upgraded current weapon against the
// bounty's enemy, counts down 1.5 s (or runs the tutorials), turns lethal damage into the revive
// prompt, and on a win or a loss raises its result record. It saves nothing itself.
//
// Set-up waits on the stores. When one of them fails (the bounty record, the XP record, the player's
// values, skin or weapon), the match is cancelled with `setupFailureMessage` naming what failed, and
// nothing of it counts as played.
class GameManagerBounty : public GameManagerWithCompletionData<GameManagerBountyCompletionData> {
public:
    using CompletionData = GameManagerBountyCompletionData;
    static GameManagerBounty* Instance() { return instance_.Get(); }

    engine::Ref<BountySelectorScreen> bountySelectorScreen;
    engine::Ref<CharacterSpawner> PlayerSpawner;
    engine::Ref<CharacterSpawner> EnemySpawner;
    // The player's creator; GameValues' one when unset.
    engine::AssetRef<CharacterCreatorInfo> playerCreator;
    engine::Ref<PlayerController> CurrentEnemy;
    engine::Event<PlayerController&> OnEnemySet;
    mpz_class Coins;
    std::shared_ptr<BountyAsset> CurrentBounty;
    float startTime = -1.0f;                          // game time of the fight's start; below 0 before it
    std::shared_ptr<Abilities::AbilityBase> Ability;  // read by the HUD; never set here
    int64_t fame = 0;
    int64_t xp = 0;
    int64_t gainedPoints = 0;  // carried without use
    int64_t fameLevel = 0;
    uint64_t damageRecieved = 0;
    uint64_t bountyReward = 0;  // carried without use
    uint64_t bulletsShot = 0;
    engine::Event<float> OnCountdownStart;  // the countdown's seconds
    const engine::Wait countdownYield = engine::WaitForSeconds(1.5f);
    Utilities::Audio::ClipInfo appearSFX, disappearSFX, looseSFX, reviveSFX, killSFX, winSFX, deathSFX;
    // The text id of what stopped the set-up; empty while nothing did.
    std::string setupFailureMessage;

    // A duel harness (the duel tools) may stand in for the bounty: with `enemyCreator` set no bounty
    // and no store of the player is read; the player is made from `playerCreator` with `playerWeapon`,
    // the enemy from `enemyCreator` with `enemyWeapon` (or its tuning's default weapon).
    engine::AssetRef<CharacterCreatorInfo> enemyCreator;
    engine::AssetRef<WeaponInfoBase> playerWeapon;
    engine::AssetRef<WeaponInfoBase> enemyWeapon;

    void OnCreated() override;
    void SetupGame() override;
    void StartWithoutTutorials() override;
    void StartBeforeTutorials() override;
    void StartAfterTutorials() override;
    void CancelGame() override;
    void RestartGame() override {}
    void Tick() override {}
    using GameManagerWithCompletionData::Complete;
    void Complete(const CompletionData& record, bool win) override;

    // The player's character would die: the prompt halves the time scale for 1 s of game time, then
    // asks OnTryToRevive's listener; with no listener (or once the match has ended) it answers false.
    void HandleTryToRevive(std::function<void(bool)> answer);

protected:
    virtual engine::Routine CountDown();
    virtual void AfterCountDown();

private:
    void ChooseBounty();
    void Continue(std::shared_ptr<BountyAsset> bounty);
    void SpawnPlayer(std::shared_ptr<PlayerInfo> info, std::shared_ptr<SkinInfo> skin,
                     std::shared_ptr<WeaponInfoBase> weapon);
    void PlayerArrived(PlayerController& player);
    void SpawnEnemy();
    void EnemyArrived(PlayerController& enemy);
    void Win();
    void Loss();
    // Cancels the match: what failed (a store) is named by the message's text id.
    void FailSetup(const std::string& messageId, const std::string& what);
    std::function<void()> SetupError(const std::string& messageId, const std::string& what);
    engine::Routine RevivePrompt(std::function<void(bool)> answer);
    engine::Routine AfterCompletion(bool wait);
    void PlaySfx(const Utilities::Audio::ClipInfo& clip);
    void PlayLater(const Utilities::Audio::ClipInfo& clip, float seconds);

    static inline engine::Ref<GameManagerBounty> instance_;
    engine::Subscription afterSetup_;
};
