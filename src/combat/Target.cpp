/*
 * Damage runs from TakeDamage through ApplyDamage to SetHealth, which calls HandleDeath at 0;
 * OnDeath follows after that. Writing 0 through SetHealth directly runs HandleDeath without
 * OnDeath.
 */
#include "combat/Target.h"

#include <algorithm>

#include "platform/core/Engine.h"

void Target::OnCreated() {
    BaseHealth = health;
}

void Target::SetHealth(uint64_t value) {
    OnHealthChange.Invoke(health, value);
    health = value;
    if (value > 0) {
        deathHandled_ = false;
        return;
    }
    if (deathHandled_) return;
    deathHandled_ = true;
    HandleDeath();
}

void Target::SetBaseHealth(uint64_t value) {
    BaseHealth = value;
    health = value;
    deathHandled_ = false;
}

void Target::HandleDeath() {
    engine::Engine::Destroy(Owner());
}

void Target::TakeDamage(uint64_t damage) {
    if (Invincible) return;
    ApplyDamage(damage);
}

void Target::ApplyDamage(uint64_t damage) {
    const uint64_t old = health;
    // Capping the damage stops the unsigned subtraction from wrapping: 50 damage on 30 health
    // leaves 0.
    const uint64_t now = old - std::min(damage, old);
    SetHealth(now);
    if (old > 0 && now == 0) OnDeath.Invoke();
}
