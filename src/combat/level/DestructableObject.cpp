/*
 * Maps the remaining health to an index into the state objects and, when that index changes,
 * switches the old object off and the new one on; death destroys the owner.
 */
#include "combat/level/DestructableObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

void DestructableObject::OnCreated() {
    Target::OnCreated();
    OnDeath.Subscribe(*this, [this] { engine::Engine::Destroy(Owner()); });
    UpdateState();
}

void DestructableObject::TakeDamage(uint64_t damage) {
    Target::TakeDamage(damage);
    UpdateState();
}

int DestructableObject::CalculateState() const {
    if (states.empty()) return -1;
    if (states.size() == 1) return 0;
    // With four states, 40 of 100 health gives 0.4 * 3 = 1.2, so state 1. A zero base health
    // counts as fully damaged, which avoids dividing by zero.
    const double fraction =
        BaseHealth == 0 ? 0.0
                        : std::clamp(static_cast<double>(health) / static_cast<double>(BaseHealth), 0.0, 1.0);
    // Halves go to the even state, as the default rounding mode does.
    return static_cast<int>(std::nearbyint(fraction * static_cast<double>(states.size() - 1)));
}

void DestructableObject::UpdateState() {
    const int state = CalculateState();
    if (state == oldState) return;
    const auto at = [this](int index) -> engine::SceneObject* {
        return index >= 0 && index < static_cast<int>(states.size())
                   ? states[static_cast<size_t>(index)].Get()
                   : nullptr;
    };
    // An index of -1 or an empty reference yields null and is skipped.
    if (engine::SceneObject* old = at(oldState)) old->SetActive(false);
    if (engine::SceneObject* now = at(state)) now->SetActive(true);
    oldState = state;
}
