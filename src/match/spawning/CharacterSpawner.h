#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharacterCreatorInfo;
class PlatformManager;
class PlayerController;
class PlayerInfo;
class WeaponInfoBase;

// One side's spawner in the level environment: makes the side's character at its spawn point, on the
// side's layer, remembers it as Current and, in the weapon forms, sets it up on the side's platform
// stack. Callbacks run once the character's look exists (possibly a later frame).
class CharacterSpawner : public engine::Component {
public:
    using Callback = std::function<void(PlayerController&)>;

    engine::Ref<engine::SceneObject> spawnPosition;  // parent of the character made
    engine::Ref<PlatformManager> platform;
    uint32_t layer = 0;  // the side's layer, as a mask

    PlayerController* Current() const;

    void Spawn(const CharacterCreatorInfo& creator, Callback callback);
    void Spawn(const CharacterCreatorInfo& creator, std::shared_ptr<WeaponInfoBase> weapon,
               Callback callback);
    void Spawn(std::shared_ptr<PlayerInfo> info, const CharacterCreatorInfo& creator,
               std::shared_ptr<WeaponInfoBase> weapon, Callback callback);
    // The side's layer on the character and everything below it, "Ignore Raycast" on the object of its
    // main collider (so that only its body parts are hit and only the main collider stands).
    void SetLayer(PlayerController& character) const;

private:
    engine::Ref<PlayerController> current;
};
