#pragma once
#include "combat/Platform.h"
#include "combat/PlatformManager.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

// A platform of a side's stack that drains while one of the stack's characters stands on it and refills
// while empty. Drained, it switches its collider off so the character loses its ground, and comes back
// once refilled to a share of its full health.
class PressurePlatform : public Platform {
public:
    float health = 30.0f;  // its value on creation is the full health
    float minHealthPercentageToReactivate = 0.2f;
    float decreaseSpeed = 10.0f;  // per second while occupied
    float increaseSpeed = 20.0f;  // per second while empty
    float increaseCooldownTime = 0.25f;
    engine::Ref<PlatformManager> manager;  // the stack whose characters are counted
    float threshold = 0.1f;                // at or below this health an active platform switches off

    int collidersCount = 0;
    float increaseCooldownTimer = 0.0f;
    float maxHealth = 0.0f;
    float targetHealth = 0.0f;
    float changeRate = 0.0f;

    engine::Event<> OnActive;
    engine::Event<> OnInactive;

    float MaxHealth() const { return maxHealth; }

    // A switch made by other code holds: the refill brings back only a platform it drained itself.
    void SetPlatformActive(bool on);

    void OnCreated() override;
    void Tick() override;

private:
    static constexpr int kCheckEveryFrames = 20;  // the stack's characters are scanned this seldom

    void CheckOccupied();
    void Switch(bool on);

    bool drained_ = false;  // switched off by running out of health, not by other code
};
