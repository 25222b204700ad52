/*
 * Steers health toward a target. A scan every 20th frame chooses that target and a rate from
 * whether the platform is occupied, and Tick applies them each frame once the cooldown timer has
 * run long enough. Crossing the low threshold, or refilling far enough after a drain, goes through
 * Switch, which keeps the active flag, the collider and the events in step.
 */
#include "combat/PressurePlatform.h"

#include <algorithm>

#include "combat/PlayerController.h"
#include "platform/core/Time.h"

void PressurePlatform::OnCreated() {
    Platform::OnCreated();
    maxHealth = health;
    targetHealth = maxHealth;
}

void PressurePlatform::SetPlatformActive(bool on) {
    drained_ = false;
    Switch(on);
}

// The events are raised only on a real change, after the flag and collider are set, so listeners
// see the new state.
void PressurePlatform::Switch(bool on) {
    const bool wasOn = active;
    active = on;
    if (collider) collider->SetEnabled(on);
    if (wasOn && !on) OnInactive.Invoke();
    if (!wasOn && on) OnActive.Invoke();
}

void PressurePlatform::CheckOccupied() {
    collidersCount = 0;
    if (manager && collider) {
        for (const engine::Ref<PlayerController>& character : manager->Characters)
            if (character && character->CurrentCollider() == collider.Get()) {
                // One character is enough, so the count is only ever 0 or 1.
                collidersCount = 1;
                break;
            }
    }
    if (collidersCount > 0) {
        // Starting the timer past the cooldown lets the drain begin in this same frame.
        increaseCooldownTimer = increaseCooldownTime + 1.0f;
        targetHealth = 0.0f;
        changeRate = decreaseSpeed;
    } else {
        // Restarted at every check, so an empty platform refills only late in each window.
        increaseCooldownTimer = 0.0f;
        targetHealth = maxHealth;
        changeRate = increaseSpeed;
    }
}

void PressurePlatform::Tick() {
    if (engine::Time::FrameCount() % kCheckEveryFrames == 0) CheckOccupied();
    const float dt = engine::Time::DeltaTime();
    increaseCooldownTimer += dt;
    if (increaseCooldownTimer >= increaseCooldownTime) {
        // Moves toward the target from either side; the clamp catches a step that overshoots 0 or
        // full health.
        health += dt * changeRate * (health > targetHealth ? -1.0f : 1.0f);
        health = std::clamp(health, 0.0f, maxHealth);
    }
    if (active && health <= threshold) {
        Switch(false);
        drained_ = true;
    }
    // With the defaults, a platform drained from 30 returns at 30 * 0.2 = 6.
    if (!active && drained_ && health >= maxHealth * minHealthPercentageToReactivate) {
        drained_ = false;
        Switch(true);
    }
}
