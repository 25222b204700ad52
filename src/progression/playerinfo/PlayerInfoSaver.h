#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "combat/PlayerInfo.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/Event.h"
#include "progression/bounty/BountyAsset.h"

// The player's stored base values, written over the player character's info before the skills apply.
struct PlayerInfoSaveData : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "PlayerInfoSaver+SaveData";
    static constexpr std::string_view VersionTag = "player_info_saver_1";
    uint64_t baseHealth = 5000;
    double baseDamageMultiplier = 1.0;
    float baseMovementSpeed = 30.0f;
    float bulletSpeedMultiplier = 0.75f;
    float reloadTimeMultiplier = 0.75f;
    template <class V>
    void Fields(V& v) {
        v("baseHealth", baseHealth);
        v("baseDamageMultiplier", baseDamageMultiplier);
        v("baseMovementSpeed", baseMovementSpeed);
        v("bulletSpeedMultiplier", bulletSpeedMultiplier);
        v("reloadTimeMultiplier", reloadTimeMultiplier);
        SaveDataBase::Fields(v);
    }
};

// The player's values for a match (the record "player_info", read and never written by the game, over
// the player character's info, with every owned skill) and how hard a bounty is for the player now:
// each side's damage per second against the other's health, rated 1, 2 or 3.
class PlayerInfoSaver : public Utilities::Saves::DocumentSaver<PlayerInfoSaveData> {
public:
    using SaveData = PlayerInfoSaveData;
    using Error = std::function<void()>;
    using PlayerPtr = std::shared_ptr<PlayerInfo>;

    static PlayerInfoSaver& Instance();
    static void Reset();
    static std::shared_ptr<SaveData> Default() { return std::make_shared<SaveData>(); }

    // Subscribes to the skills manager's changes, which raise OnPlayerChanged.
    PlayerInfoSaver();

    // The modified player or its weapon may have changed.
    static engine::Event<>& OnPlayerChanged();

    // A fresh copy per call.
    static void GetModifiedPlayer(std::function<void(PlayerPtr)> callback, Error error);
    // 0 without a weapon.
    static double CalculateDPS(const WeaponInfoBase* weapon, const PlayerInfo& character);
    static void CalculateCurrentDPS(std::function<void(double, PlayerPtr)> callback, Error error);
    // (0, none) for a bounty whose character has no enemy info.
    static void CalculateBountyDPS(const BountyAsset& bounty,
                                   std::function<void(double, std::shared_ptr<PlayerAIInfoBase>)> callback,
                                   Error error);
    static void CalculateBountyDifficulty(const BountyAsset& bounty, std::function<void(int32_t)> callback,
                                          Error error);
    // The difficulty of the world's first bounty; `error` for a world without one.
    static void CalculateWorldDifficulty(int32_t worldIndex, std::function<void(int32_t)> callback,
                                         Error error);
    // (enemy health / player DPS) / (player health / enemy DPS): up to 5 is 1, up to 10 is 2, above (or
    // not a number) 3.
    static int32_t Difficulty(double playerDPS, uint64_t playerHealth, double enemyDPS, uint64_t enemyHealth);
};
