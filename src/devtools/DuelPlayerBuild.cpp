/*
 * Turns the local save into a build: user data is loaded first, then the creator's base values go
 * through the skills manager and the weapons manager supplies the current weapon. A failure at any
 * step throws, so no partial build is returned.
 */
#include "devtools/DuelPlayerBuild.h"

#include <stdexcept>

#include "app/scenes/GameValues.h"
#include "combat/PlayerInfo.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/AssetDatabase.h"
#include "progression/skills/SkillsManager.h"
#include "progression/weapons/WeaponsManager.h"

namespace devtools {

DuelPlayerBuild DuelPlayerBuild::FromLocalSave() {
    UserInfo::LoadData();
    std::shared_ptr<CharacterCreatorInfo> creator;
    if (GameValues* values = GameValues::Instance()) creator = values->m_playerCreator.asset;
    // Used when there is no GameValues instance or its creator is unset.
    if (!creator)
        creator = engine::AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/PlayerCreator");
    const auto* base = creator ? dynamic_cast<const PlayerInfo*>(creator->info.Get()) : nullptr;
    if (!base) throw std::runtime_error("the player creator names no player values");

    DuelPlayerBuild build;
    // Set by both error callbacks. They capture locals by reference, so none of the callbacks may
    // run after this function returns.
    bool failed = false;
    // The local save answers before the calls return.
    SkillsManager::Instance().GetModifiedInstance(
        *base, [&](std::shared_ptr<PlayerInfo> info) { build.info = std::move(info); },
        [&] { failed = true; });
    WeaponsManager::GetCurrentWeapon([&](std::shared_ptr<WeaponInfoBase> w) { build.weapon = std::move(w); },
                                     [&] { failed = true; }, true);
    if (failed || !build.info || !build.weapon)
        throw std::runtime_error("the player's skills or weapon could not be read from the save");
    return build;
}

}  // namespace devtools
