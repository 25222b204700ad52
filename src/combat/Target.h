#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Everything a bullet can damage. Health is a whole count that never goes below 0.
class Target : public engine::Component {
public:
    // While set, TakeDamage does nothing.
    bool Invincible = false;
    // Raised once when damage takes the health from above 0 to 0.
    engine::Event<> OnDeath;
    // Raised on every write of the health, before the value is stored: (old, new).
    engine::Event<uint64_t, uint64_t> OnHealthChange;
    // The full health: bars show the health as a fraction of it, a revive restores it.
    uint64_t BaseHealth = 0;

    uint64_t Health() const { return health; }
    // Raises OnHealthChange, stores the value, and at 0 runs HandleDeath (once per life: a target
    // already dead is not destroyed or scheduled again when 0 is written again).
    void SetHealth(uint64_t value);
    // Full and current health at once, without an event.
    void SetBaseHealth(uint64_t value);
    // The editor value of the starting health.
    void SetStartingHealth(uint64_t value) { health = value; }

    void OnCreated() override;
    virtual void HandleDeath();
    virtual void TakeDamage(uint64_t damage);

protected:
    // The plain damage step: clamp at 0, write the health, raise OnDeath on the killing blow.
    void ApplyDamage(uint64_t damage);

    uint64_t health = 0;

private:
    bool deathHandled_ = false;
};
