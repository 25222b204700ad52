#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharacterCreatorInfo;
class CharacterSpawner;
class WeaponInfoBase;

// Spawns one character with a weapon at its creation, when active.
class TestSpawner : public engine::Component {
public:
    std::shared_ptr<CharacterCreatorInfo> player;
    std::shared_ptr<WeaponInfoBase> weapon;
    engine::Ref<CharacterSpawner> spawner;
    bool active = true;

    void OnCreated() override;
};
