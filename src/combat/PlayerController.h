#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "combat/PlatformManager.h"
#include "combat/PlayerInfo.h"
#include "combat/Target.h"
#include "platform/core/Routine.h"
#include "platform/physics/Collider2D.h"

class WeaponBase;
class WeaponInfoBase;

// A duelling character on its side's platform stack: it stands on a platform, hops to the one above or
// below, holds one weapon and has health. A hop is a straight move of the transform at the character's
// speed; its body passes through the platforms meanwhile and rests on them again once it has arrived.
class PlayerController : public Target {
public:
    // Editor values.
    engine::Ref<engine::SceneObject> m_onGroundTransform;  // the feet point
    std::shared_ptr<PlayerInfo> m_info;
    float m_groundDistance = 0.25f;
    uint32_t m_groundLayer = 0;                  // layers the ground probe looks at
    engine::Ref<engine::Collider2D> m_Collider;  // the collider the character stands with

    // Stun counter; the character moves while it is 0 or less.
    int Stuns = 0;

    // A bullet of this character hit a target: (target, contact point).
    engine::Event<Target&, glm::vec3> OnHitTarget;
    // The collider now stood on, null when airborne.
    engine::Event<engine::Collider2D*> OnGroundChange;
    engine::Event<WeaponBase*, WeaponBase*> OnWeaponChange;  // (old, new)
    engine::Event<> OnUp;
    engine::Event<> OnDown;
    engine::Event<> OnSetup;

    WeaponBase* Weapon() const { return weapon_.get(); }
    const std::shared_ptr<WeaponBase>& WeaponPtr() const { return weapon_; }
    // The muzzle of the held weapon's model.
    engine::SceneObject* ShootPosition() const;
    PlatformManager* Platforms() const { return m_platforms.Get(); }
    engine::Collider2D* Collider() const { return m_Collider.Get(); }
    PlayerInfo* Info() const { return m_info.get(); }
    const std::shared_ptr<PlayerInfo>& InfoPtr() const { return m_info; }
    const std::shared_ptr<WeaponInfoBase>& DefaultWeaponInfo() const { return m_weaponInfo; }
    // What the ground probe hit at the last physics step.
    engine::Collider2D* CurrentCollider() const { return currentCollider_.Get(); }
    bool OnGround() const { return onGround_; }
    Platform* CurrentPlatform() const;
    bool IsOnPlatform() const;
    bool CanMove() const { return Stuns <= 0; }
    bool AlreadyInit() const { return alreadyInit_; }
    bool IsMoving() const { return movingTo_ != nullptr; }

    // Called by the match's spawner: joins the stack, stands on its bottom platform, takes full health
    // and the weapon made from `weapon`, then raises OnSetup. Throws std::invalid_argument, changing
    // nothing, when the character has no info asset.
    void Setup(std::shared_ptr<WeaponInfoBase> weapon, PlatformManager& platforms);
    void Setup(std::shared_ptr<PlayerInfo> info, std::shared_ptr<WeaponInfoBase> weapon,
               PlatformManager& platforms);
    // Runs the action at once when set up already, else on OnSetup (listeners remove themselves there).
    void SubscribeToSetup(std::function<void()> action);
    void SetInfo(std::shared_ptr<PlayerInfo> info) { m_info = std::move(info); }
    void SetWeapon(std::shared_ptr<WeaponBase> weapon);
    // Where the character's origin stands so that its feet are 0.1 above the platform's surface.
    glm::vec3 GetPlatformPosition(const Platform& platform) const;

    // Hop to the platform above or below; silently refused unless standing, the neighbour exists and is
    // active, and the character is not stunned.
    void Up();
    void Down();

    // Damage counts only while no match runs or the match is playing.
    void TakeDamage(uint64_t damage) override;
    // Removes this component 0.2 s later; the character's object stays for the match to remove.
    void HandleDeath() override;
    // The health of a character comes from its info at set-up, not from an editor value.
    void OnCreated() override {}
    // The routines of a character end when its object is switched off: a reload cut short and the
    // removal of a dead controller go on when it is switched on again.
    void OnActivated() override;
    void OnRemoved() override;
    void PhysicsTick() override;
    void Tick() override;

protected:
    // The plain character damage step, for the revive variant to hand on to.
    void TakeCharacterDamage(uint64_t damage);

private:
    void StartHop(Platform& to);
    void EndHop();

    engine::Ref<PlatformManager> m_platforms;
    std::shared_ptr<WeaponInfoBase> m_weaponInfo;
    std::shared_ptr<WeaponBase> weapon_;
    glm::vec3 targetPosition_{0.0f};
    engine::Ref<Platform> movingTo_;
    bool hopping_ = false;
    engine::Ref<engine::Collider2D> currentCollider_;
    bool onGround_ = false;
    bool alreadyInit_ = false;
    bool removing_ = false;  // dead: the controller goes 0.2 s after its death
    engine::RoutineHandle removal_;
};
