#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/DataAsset.h"

namespace engine {
class Component;
}
class CharacterCreatorInfo;
class CharacterSpawner;
class PlayerController;
class PlayerInfo;
class SkinInfo;
class WeaponInfoBase;

// How a match makes its characters from the player's stores and the level's creators, for every kind
// of match manager (the duels and the story levels). Every answer is dropped once `host` is gone; a
// store that fails calls `onError` with the text id of the player's message and what failed.
namespace MatchSpawning {

using Failure = std::function<void(const std::string& messageId, const std::string& what)>;
using Values = std::function<void(std::shared_ptr<PlayerInfo>, std::shared_ptr<SkinInfo>)>;

// The player's modified values, then its current skin.
void LoadPlayerValues(engine::Component& host, Values onDone, Failure onError);
// The player's creator: `own` when set, else GameValues' one; none when neither is.
std::shared_ptr<CharacterCreatorInfo> PlayerCreator(const engine::AssetRef<CharacterCreatorInfo>& own);
// A copy of `creator` with the values and skin given (none keeps the creator's).
std::shared_ptr<CharacterCreatorInfo> Describe(const CharacterCreatorInfo& creator,
                                               std::shared_ptr<PlayerInfo> info,
                                               std::shared_ptr<SkinInfo> skin);
// The upgraded current weapon.
void LoadCurrentWeapon(engine::Component& host, std::function<void(std::shared_ptr<WeaponInfoBase>)> onDone,
                       Failure onError);
// Spawns an enemy with `weapon`, else its tuning's default weapon, else the one its template holds,
// set up on the spawner's stack.
void SpawnEnemy(engine::Component& host, CharacterSpawner& spawner, const CharacterCreatorInfo& creator,
                std::shared_ptr<WeaponInfoBase> weapon, std::function<void(PlayerController&)> onArrived);

}  // namespace MatchSpawning
