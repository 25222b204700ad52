#pragma once
#include <cstdint>
#include <limits>
#include <memory>

#include <glm/glm.hpp>

#include "combat/weapons/WeaponInfoBase.h"
#include "combat/weapons/WeaponModelBase.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class BulletSpawnerPooling;
class BulletSuperBase;
class PlayerController;

// The weapon a character holds: magazine, cool-down, reload, the damage of one bullet (fixed when the
// weapon is made) and the pools of its bullets and impacts. Made by its asset's CreateWeapon, held as a
// shared pointer by the character and by its bullets in flight.
class WeaponBase : public std::enable_shared_from_this<WeaponBase> {
public:
    WeaponBase(std::shared_ptr<WeaponInfoBase> info, PlayerController* character);
    WeaponBase(const WeaponBase&) = delete;
    WeaponBase& operator=(const WeaponBase&) = delete;
    virtual ~WeaponBase();

    float lastShootTime = -std::numeric_limits<float>::infinity();
    int32_t currentBullets = 0;
    engine::Ref<WeaponModelBase> ModelInstance;
    std::shared_ptr<WeaponInfoBase> InfoBase;
    engine::Ref<PlayerController> Player;
    bool IsDrop = false;
    bool Drawing = false;
    bool IsDrawn = false;
    bool Reloading = false;
    engine::Event<> OnDrop;
    engine::Event<bool> OnReload;  // true when a reload starts, false when it ends
    engine::Event<bool> OnDraw;
    engine::Event<int32_t, int32_t> OnShoot;  // (bullets left, capacity) after every shot
    engine::Event<glm::vec2> OnBulletShot;    // the direction of every bullet fired
    // (muzzle position, direction, bullet) for every bullet fired: follow a bullet through its events.
    engine::Event<glm::vec2, glm::vec2, BulletSuperBase&> OnBulletShotMoreInfo;
    float lastShotTimeThreshold = 0.5f;
    std::unique_ptr<BulletSpawnerPooling> bulletSpawner;
    uint64_t TotalDamagePerBullet = 0;
    uint64_t TotalDamagePerBulletHeadshot = 0;
    bool onShootingTrigger = false;
    engine::Wait reloadDelay;

    int32_t CurrentBullets() const { return currentBullets; }
    bool IsFull() const { return currentBullets == InfoBase->capacity; }
    // Shot within the last half second (read by the enemy brain).
    bool IsShooting() const;
    // Shots following each other within one cool-down (the automatic's muzzle effects).
    bool IsAutoShooting() const;
    // The muzzle object of the model (the holder's object when the model has none).
    engine::SceneObject* ShootPosition() const;

    virtual void Update();
    virtual void Drop();
    virtual void Draw();
    virtual void Reload();
    // A reload whose wait ended with the holder's object (switched off meanwhile) waits again, without
    // announcing a second start; nothing when no reload was cut short.
    void ResumeReload();
    // Fires along the unit direction; false when refused (reloading, drawing, cooling down, airborne
    // with onlyOnGround, no holder, or its bullet pool gone). A request on an empty magazine starts the
    // reload and counts as used.
    virtual bool Shoot(glm::vec2 direction);

protected:
    enum class Gate { Refused, UsedUp, Fire };
    // The checks every kind of weapon makes before it fires.
    Gate CheckShot();
    void StartShot();
    glm::vec2 MuzzlePosition() const;
    // The asset's shot sound on the effects channel (when the match has an audio manager).
    void PlayShotSound() const;

private:
    static engine::Routine ReloadRoutine(std::shared_ptr<WeaponBase> self, bool resumed);
    engine::Subscription modelRemoved_;
    engine::RoutineHandle reload_;
};
