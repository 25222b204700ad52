#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/ConstantForce2D.h"

class BulletSuperBase;
class PlayerController;
class WeaponBase;

// The Machinist's speed-up of the train: while it runs the background scrolls faster, the opponent's
// bullets are pushed toward -x and the boss's own are driven along their flight. A bullet keeps the
// force it got when it was fired; when the speed-up itself goes (the match ends), every push it gave
// stops.
class MachinistSpeedUpTrain : public engine::Component {
public:
    glm::vec2 forceDirection{-1.0f, 0.0f};
    float forceAmount = 150.0f;
    float trainSpeedMultiplier = 10.0f;
    engine::Ref<PlayerController> player;                             // the opponent
    engine::Ref<PlayerController> enemy;                              // the Machinist
    std::map<uint64_t, engine::Ref<engine::ConstantForce2D>> forces;  // by the bullet's instance id
    Utilities::Audio::ClipInfo speedUpSFX;
    Utilities::Audio::AudioSourceRecord speedUpAudioSource;
    float speedUpVolume = 0.0f;

    bool IsSpeedingUp() const { return isSpeedingUp_; }

    void Setup(PlayerController& opponent, PlayerController& boss);
    void StartSpeeding();
    void StopSpeeding();
    // Stops speeding, lets go of both weapons and the sound, and takes back every push it gave.
    void Final();
    void SetBulletConstantForceValues(BulletSuperBase& bullet, bool isOpponent);

    void Tick() override;
    void OnRemoved() override;

private:
    void Follow(PlayerController& shooter, bool isOpponent, std::weak_ptr<WeaponBase>& weapon,
                engine::Subscription& handle);
    void Unfollow(std::weak_ptr<WeaponBase>& weapon, engine::Subscription& handle);

    bool isSpeedingUp_ = false;
    bool final_ = false;
    engine::Subscription playerShots_;
    engine::Subscription enemyShots_;
    std::weak_ptr<WeaponBase> playerWeapon_;
    std::weak_ptr<WeaponBase> enemyWeapon_;
};
