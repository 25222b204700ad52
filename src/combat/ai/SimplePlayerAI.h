#pragma once
#include <limits>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class GameManagerBase;
class PlayerAIInfoBase;
class PlayerController;

// The older rule-based enemy brain: it hops between platforms after a random time on each and shoots at
// its target with random reaction times, errors and confidence. It acts once something calls Setup.
class SimplePlayerAI : public engine::Component {
public:
    engine::Ref<PlayerController> Player;
    engine::Ref<PlayerController> Target;
    std::shared_ptr<PlayerAIInfoBase> Info;

    bool PreparingToMove = false;
    float WaitingTime = 0.0f;
    bool PreparingToShoot = false;
    bool Shooting = false;

    // Tuning, taken from the info asset by Setup.
    float _agility = 0.0f;
    float _baseWaitTime = 0.0f;
    float _waitTimeError = 0.0f;
    float _reactionTime = 0.0f;
    float _confidence = 0.0f;
    float _airConfidenceMultiplier = 0.0f;
    float _accuracy = 0.0f;
    float _triggerTime = 0.0f;
    float _shootAutoMinTime = 0.0f;
    float _shootReactionTime = 0.0f;
    float error = 0.0f;

    // Values with a random part are drawn anew at every call.
    float Agility() const { return _agility; }
    float Accuracy() const { return _accuracy; }
    float ReactionTime() const { return _reactionTime; }
    float Error() const { return error; }
    float Confidence() const;
    float CorrectedReaction() const;
    float CorrectedShootReaction() const;
    float MaxTimeOnPlatform() const;
    static constexpr float MaxFailShootDistance() { return 5.0f; }

    void OnCreated() override;
    void Setup();
    void LateTick() override;
    void OnRemoved() override;
    void OnDeactivated() override;
    void SetupShooting() {}

    // The unit direction to the target from the muzzle, off by up to 5 units in each axis as accuracy
    // falls (the horizontal error only ever lies towards +x).
    glm::vec2 Aim() const;

private:
    void OnGroundChange(engine::Collider2D* collider);
    void ManageMovement();
    void Move();
    void ManageShooting();
    void AutomaticFire();
    void SemiAutomaticFire();
    void ShootAlong(glm::vec2 direction);
    void Unsubscribe();
    void StopTimedRoutines();

    float _lastTimeOnPlatform = std::numeric_limits<float>::infinity();
    float _lastShootTime = -std::numeric_limits<float>::infinity();
    engine::Ref<GameManagerBase> match_;  // whose fight start this brain listens to
    engine::Subscription fightStart_{};
    engine::Subscription groundChange_{};
    engine::Subscription death_{};
};
