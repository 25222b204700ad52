#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "combat/weapons/RecoilData.h"
#include "platform/core/Component.h"

class PlayerAnimationBase;
class PlayerController;
class WeaponBase;

// The hand kick of every shot: a random push backwards and upwards, bounded, that springs back.
class RecoilBase : public engine::Component {
public:
    engine::Ref<PlayerController> player;
    engine::Ref<PlayerAnimationBase> anim;  // its rig's placements give the hand's rest pose
    std::shared_ptr<WeaponBase> Weapon;
    RecoilData recoil;
    engine::Ref<engine::SceneObject> hand;  // the transform that is kicked
    glm::vec3 defaultPosition{0.0f};
    glm::vec3 currentPosition{0.0f};
    glm::vec3 offsetPosition{0.0f};
    float recoilMultiplier = 1.0f;
    bool setOnCreated = false;

    void OnCreated() override;
    // Takes the character's weapon once the character is set up (a later weapon change is not followed).
    void Setup(PlayerController& character);
    void Kick();
    void LateTick() override;

private:
    void TakeWeapon();
};
