#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class PlayerController;
class WeaponBase;
class WeaponModelBase;
class WeaponsInCharacterDB;

// The character's look in play, on its visual object: the weapon model held in the hands, the pose
// pointed along the last shot, the body mirrored to face it, and what happens on death. The match sets
// it up once the character is spawned; it then follows every weapon change.
class PlayerAnimationBase : public engine::Component {
public:
    enum class FacingDirection { LEFT = 0, RIGHT = 1 };

    engine::Ref<PlayerController> Player;
    engine::Ref<engine::SceneObject> weaponContainer;  // the parent of the model in the hands
    std::shared_ptr<WeaponsInCharacterDB> weaponInCharacter;
    engine::Event<> OnSetup;
    // A replaced weapon's model is destroyed (true) or only hidden, to be shown again when it comes back.
    bool DestroyWeaponOnChange = true;
    FacingDirection CurrentFacingDirection = FacingDirection::RIGHT;
    // The direction of the last shot fired (z 0).
    glm::vec3 LastShootPosition{0.0f};
    bool AlreadyShot = false;

    WeaponBase* CurrentWeapon() const { return currentWeapon_.lock().get(); }
    WeaponModelBase* CurrentWeaponModel() const;
    void SetPlayer(PlayerController* character) { Player = character; }

    void OnCreated() override;
    virtual void Setup();
    virtual void HandleDeath();
    virtual void SetWeapon(WeaponBase* weapon);
    virtual void Aim(glm::vec3 direction) = 0;
    virtual void Face(FacingDirection direction);
    void Tick() override;

protected:
    void HandleWeaponShot(glm::vec2 direction);
    // RIGHT when the direction does not point against the object's right axis (mirroring aside).
    FacingDirection FacingFor(glm::vec3 direction) const;
    std::shared_ptr<WeaponBase> CurrentWeaponPtr() const { return currentWeapon_.lock(); }
    void StopListeningToDeath();

private:
    std::weak_ptr<WeaponBase> currentWeapon_;
    engine::Subscription shotSubscription_;
    engine::Subscription deathSubscription_;
    bool subscribed_ = false;
    bool setUp_ = false;
};
