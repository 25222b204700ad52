#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Component.h"

class CharacterCreatorInfo;
class PlatformManager;
class PlayerController;
class WeaponInfoBase;

// One side's spawner in the level environment: makes the side's character at its spawn point, on the
// side's layer, and sets it up on the side's platform stack.
class CharacterSpawner : public engine::Component {
public:
    engine::Ref<engine::SceneObject> spawnPosition;  // parent of the character made
    engine::Ref<PlatformManager> platform;
    uint32_t layer = 0;  // the side's layer, as a mask

    PlayerController* Current() const;

    void Spawn(const CharacterCreatorInfo& creator, const std::function<void(PlayerController&)>& callback);
    void Spawn(const CharacterCreatorInfo& creator, std::shared_ptr<WeaponInfoBase> weapon,
               const std::function<void(PlayerController&)>& callback);
    // The side's layer on the character and everything below it, "Ignore Raycast" on the object of its
    // main collider (so that only its body parts are hit and only the main collider stands).
    void SetLayer(PlayerController& character) const;

private:
    engine::Ref<PlayerController> current;
};
