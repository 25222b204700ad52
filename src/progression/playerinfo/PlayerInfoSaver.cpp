/*
 * Works out the player's effective values and uses them to rate bounties. GetModifiedPlayer copies
 * the player character's asset, writes the loaded record's base values over the copy and passes it
 * to SkillsManager. CalculateCurrentDPS combines that player with the selected weapon,
 * CalculateBountyDPS does the same sum for the enemy, and Difficulty weighs the two sides. The
 * chain runs through callbacks, each step starting inside the callback of the one before.
 * Constructing the saver also ties skill and weapon changes to OnPlayerChanged.
 */
#include "progression/playerinfo/PlayerInfoSaver.h"

#include <fmt/format.h>

#include <utility>

#include "app/scenes/GameValues.h"
#include "combat/weapons/WeaponInfoShotgun.h"
#include "persistence/SaveKeys.h"
#include "persistence/savers/LazyInstance.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/Log.h"
#include "progression/bounty/BountyManager.h"
#include "progression/skills/SkillsManager.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"

using Utilities::Saves::CallIfSet;

PlayerInfoSaver& PlayerInfoSaver::Instance() {
    return Utilities::Saves::LazyInstance<PlayerInfoSaver>::Instance();
}

void PlayerInfoSaver::Reset() {
    Utilities::Saves::LazyInstance<PlayerInfoSaver>::Reset();
}

PlayerInfoSaver::PlayerInfoSaver() : DocumentSaver(SaveKeys::PlayerInfo, [] { return Default(); }) {
    SkillsManager& skills = SkillsManager::Instance();
    // The handlers capture nothing and reach the event through a static function, so they hold no
    // pointer to this saver.
    skills.OnContainerUpdated.Subscribe([](auto, auto) { OnPlayerChanged().Invoke(); });
    // A reset of the skills (the XP claim) changes the player as much as a bought level.
    skills.OnReset.Subscribe([] { OnPlayerChanged().Invoke(); });
    WeaponsManager::Instance().OnWeaponChange.Subscribe([](auto, auto) { OnPlayerChanged().Invoke(); });
}

engine::Event<>& PlayerInfoSaver::OnPlayerChanged() {
    // Allocated on first use and not deleted, so the event stays valid for handlers that run
    // during static destruction.
    static engine::Event<>& event = *new engine::Event<>;
    return event;
}

void PlayerInfoSaver::GetModifiedPlayer(std::function<void(PlayerPtr)> callback, Error error) {
    GameValues* values = GameValues::Instance();
    CharacterCreatorInfo* creator = values ? values->PlayerCreator() : nullptr;
    if (!creator || !creator->info) {
        engine::Log::Error("The game registry names no player character with values");
        return CallIfSet(error);
    }
    // The shared pointer is captured by the load callback, which keeps the asset alive until the
    // record arrives.
    std::shared_ptr<PlayerInfo> base = creator->info.asset;
    Instance().Load(
        [base, callback, error](Record record) {
            // Works on a copy, so the shared asset keeps its own values. Fields not overwritten
            // below, such as those of other systems, come through from the asset.
            PlayerInfo info = *base;
            info.damageMultiplier = record->baseDamageMultiplier;
            info.bulletSpeedMultiplier = record->bulletSpeedMultiplier;
            info.health = record->baseHealth;
            info.movementSpeed = record->baseMovementSpeed;
            info.reloadTimeMultiplier = record->reloadTimeMultiplier;
            SkillsManager::Instance().GetModifiedInstance(info, callback, error);
        },
        error);
}

double PlayerInfoSaver::CalculateDPS(const WeaponInfoBase* weapon, const PlayerInfo& character) {
    if (!weapon) return 0.0;
    const auto* shotgun = dynamic_cast<const WeaponInfoShotgun*>(weapon);
    const double pellets = shotgun ? static_cast<double>(shotgun->pelletsCount) : 1.0;
    // Shots per second are the inverse of the cooldown. Example: 8 pellets of 10 damage, a
    // multiplier of 1.5 and a cooldown of 0.5 give 8 * 10 * 1.5 * 2 = 240. A weapon that is not a
    // shotgun counts as one pellet.
    return pellets * weapon->damagePerBullet * character.damageMultiplier *
           (1.0 / static_cast<double>(weapon->shootCooldown));
}

void PlayerInfoSaver::CalculateCurrentDPS(std::function<void(double, PlayerPtr)> callback, Error error) {
    // The player comes first because the weapon's callback needs it; capturing the shared pointer
    // keeps it alive until the weapon id is known.
    GetModifiedPlayer(
        [callback, error](PlayerPtr player) {
            UserInfo::UserSelection().GetCurrentWeapon(
                [callback, player](const std::string& id) {
                    // The selected id's upgraded copy; an id the catalogue does not hold deals nothing.
                    std::shared_ptr<WeaponInfoBase> weapon = WeaponsManager::DB()->Get(id, true);
                    CallIfSet(callback, CalculateDPS(weapon.get(), *player), player);
                },
                error);
        },
        error);
}

void PlayerInfoSaver::CalculateBountyDPS(
    const BountyAsset& bounty, std::function<void(double, std::shared_ptr<PlayerAIInfoBase>)> callback,
    Error) {
    // The callback is invoked directly below, and calling an empty std::function throws, hence the
    // early return.
    if (!callback) return;
    std::shared_ptr<CharacterCreatorInfo> enemy = bounty.GenerateCharacter();
    // The cast also gives null when the asset is empty or is not an enemy's, so one check covers
    // every failure. It is reported through the callback, as the error parameter is not used.
    auto info = enemy ? std::dynamic_pointer_cast<PlayerAIInfoBase>(enemy->info.asset) : nullptr;
    if (!info) return callback(0.0, nullptr);
    callback(CalculateDPS(info->defaultWeapon.Get(), *info), info);
}

int32_t PlayerInfoSaver::Difficulty(double playerDPS, uint64_t playerHealth, double enemyDPS,
                                    uint64_t enemyHealth) {
    // Example: an enemy with 40000 health against 100 DPS lasts 400 seconds, a player with 5000
    // health against 100 DPS lasts 50, so r is 8 and the rating 2. With enemy DPS 0 the player's
    // time is infinite and r is 0, rating 1. With player DPS 0 as well, infinity over infinity is
    // not a number, both comparisons fail and the rating is 3.
    const double timeToKillEnemy = static_cast<double>(enemyHealth) / playerDPS;
    const double timeToDie = static_cast<double>(playerHealth) / enemyDPS;
    const double r = timeToKillEnemy / timeToDie;
    if (r <= 5.0) return 1;
    if (r <= 10.0) return 2;
    return 3;
}

void PlayerInfoSaver::CalculateBountyDifficulty(const BountyAsset& bounty,
                                                std::function<void(int32_t)> callback, Error error) {
    // The bounty is held by the catalogue for as long as the game runs.
    const BountyAsset* target = &bounty;
    CalculateCurrentDPS(
        [target, callback, error](double playerDPS, PlayerPtr player) {
            CalculateBountyDPS(
                *target,
                [playerDPS, player, callback](double enemyDPS, std::shared_ptr<PlayerAIInfoBase> enemy) {
                    // An enemy without enemy values is not rated as an easy one.
                    const int32_t rating =
                        enemy ? Difficulty(playerDPS, player->health, enemyDPS, enemy->health) : 3;
                    CallIfSet(callback, rating);
                },
                error);
        },
        error);
}

void PlayerInfoSaver::CalculateWorldDifficulty(int32_t worldIndex, std::function<void(int32_t)> callback,
                                               Error error) {
    std::shared_ptr<BountyAsset> first = BountyManager::DB()->GetBounty(worldIndex, 0);
    if (!first) {
        engine::Log::Warning(fmt::format("The bounty world {} has no first bounty to rate", worldIndex));
        return CallIfSet(error);
    }
    CalculateBountyDifficulty(*first, std::move(callback), std::move(error));
}
