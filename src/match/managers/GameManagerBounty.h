#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gmpxx.h>

#include "app/audio/ClipInfo.h"
#include "match/managers/GameManagerDuel.h"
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
class GameManagerBounty : public GameManagerDuel<GameManagerBountyCompletionData> {
public:
    using CompletionData = GameManagerBountyCompletionData;
    static GameManagerBounty* Instance() { return instance_.Get(); }

    engine::Ref<BountySelectorScreen> bountySelectorScreen;
    mpz_class Coins;
    std::shared_ptr<BountyAsset> CurrentBounty;
    int64_t fame = 0;
    int64_t xp = 0;
    int64_t gainedPoints = 0;  // carried without use
    int64_t fameLevel = 0;
    uint64_t damageRecieved = 0;
    uint64_t bountyReward = 0;  // carried without use
    uint64_t bulletsShot = 0;
    Utilities::Audio::ClipInfo appearSFX, disappearSFX, looseSFX, reviveSFX, killSFX, winSFX, deathSFX;

    // A duel harness (the duel tools) may stand in for the bounty: with `enemyCreator` set no bounty
    // and no store of the player is read; the player is made from `playerCreator` with `playerWeapon`,
    // the enemy from `enemyCreator` with `enemyWeapon` (or its tuning's default weapon).
    engine::AssetRef<CharacterCreatorInfo> enemyCreator;
    engine::AssetRef<WeaponInfoBase> playerWeapon;
    engine::AssetRef<WeaponInfoBase> enemyWeapon;

    void OnCreated() override;
    void SetupGame() override;

    // The prompt of the duel, with the death, disappearing and revive sounds.
    void HandleTryToRevive(std::function<void(bool)> answer) override;

protected:
    const char* MatchName() const override { return "bounty"; }
    void Win() override;
    void Loss() override;
    void PlayerArrived(PlayerController& player) override;
    void DissolveIn(PlayerController& character, bool isPlayer) override;

private:
    void ChooseBounty();
    void Continue(std::shared_ptr<BountyAsset> bounty);
    void SpawnBountyEnemy();
    void PlaySfx(const Utilities::Audio::ClipInfo& clip);
    void PlayLater(const Utilities::Audio::ClipInfo& clip, float seconds);

    static inline engine::Ref<GameManagerBounty> instance_;
};
