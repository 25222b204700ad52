/*
 * Turns stored player data and creator assets into characters ready to fight, in steps that answer
 * through callbacks. The loaders fetch values, skin and weapon; Describe merges values and skin
 * into a creator; SpawnEnemy hands a creator to the spawner and arms what arrives. The callbacks
 * hold a Ref to the host and test it before going on, since the host may be destroyed while a
 * request is pending.
 */
#include "match/managers/MatchSpawning.h"

#include "app/scenes/GameValues.h"
#include "combat/PlayerController.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "progression/skins/SkinsUserManager.h"
#include "progression/weapons/WeaponsManager.h"

namespace MatchSpawning {

namespace {

// The stores' failure callbacks take no arguments, so the message id and description are bound in
// here, by value because the callback can outlive the call that made it.
std::function<void()> Reporter(engine::Ref<engine::Component> host, Failure onError, std::string messageId,
                               std::string what) {
    return [host, onError, messageId, what] {
        if (host && onError) onError(messageId, what);
    };
}

}  // namespace

void LoadPlayerValues(engine::Component& host, Values onDone, Failure onError) {
    engine::Ref<engine::Component> self(&host);
    PlayerInfoSaver::GetModifiedPlayer(
        [self, onDone, onError](std::shared_ptr<PlayerInfo> info) {
            if (!self) return;
            // The skin is requested from inside the values' answer, so onDone runs once with both
            // in hand.
            SkinsUserManager::Instance().GetCurrentSkin(
                [self, info, onDone](std::shared_ptr<SkinInfo> skin) {
                    if (self && onDone) onDone(info, std::move(skin));
                },
                Reporter(self, onError, "match.error.skin", "the current skin"));
        },
        Reporter(self, onError, "match.error.player", "the player's values"));
}

std::shared_ptr<CharacterCreatorInfo> PlayerCreator(const engine::AssetRef<CharacterCreatorInfo>& own) {
    if (own.asset) return own.asset;
    return GameValues::Instance() ? GameValues::Instance()->m_playerCreator.asset : nullptr;
}

std::shared_ptr<CharacterCreatorInfo> Describe(const CharacterCreatorInfo& creator,
                                               std::shared_ptr<PlayerInfo> info,
                                               std::shared_ptr<SkinInfo> skin) {
    // The overrides go into a clone because the creator is a shared asset that later spawns read
    // again.
    auto copy = engine::CloneAsset(creator);
    if (info) copy->info.asset = std::move(info);
    if (skin) copy->skin.asset = std::move(skin);
    return copy;
}

void LoadCurrentWeapon(engine::Component& host, std::function<void(std::shared_ptr<WeaponInfoBase>)> onDone,
                       Failure onError) {
    engine::Ref<engine::Component> self(&host);
    WeaponsManager::GetCurrentWeapon(
        [self, onDone](std::shared_ptr<WeaponInfoBase> weapon) {
            if (self && onDone) onDone(std::move(weapon));
        },
        Reporter(self, onError, "match.error.weapon", "the current weapon"), true);
}

void SpawnEnemy(engine::Component& host, CharacterSpawner& spawner, const CharacterCreatorInfo& creator,
                std::shared_ptr<WeaponInfoBase> weapon, std::function<void(PlayerController&)> onArrived) {
    if (!weapon) {
        // The cast gives null when the creator's info is not enemy tuning; the weapon then stays
        // empty and is chosen on arrival.
        if (const auto* tuning = dynamic_cast<const PlayerAIInfoBase*>(creator.info.Get()))
            weapon = tuning->defaultWeapon.asset;
    }
    engine::Ref<engine::Component> self(&host);
    // The spawner gets its own Ref, as it is a separate object from the host and its stack is read
    // only on arrival.
    engine::Ref<CharacterSpawner> from(&spawner);
    spawner.Spawn(creator, [self, from, weapon, onArrived](PlayerController& enemy) {
        if (!self || !from) return;
        // The last fallback has to wait until here, because it is read from the spawned enemy
        // itself.
        std::shared_ptr<WeaponInfoBase> held = weapon ? weapon : enemy.DefaultWeaponInfo();
        // Setup comes before onArrived so that the callback receives an armed enemy; with no stack
        // on the spawner, Setup is skipped and onArrived still runs.
        if (PlatformManager* stack = from->platform.Get()) enemy.Setup(held, *stack);
        if (onArrived) onArrived(enemy);
    });
}

}  // namespace MatchSpawning
