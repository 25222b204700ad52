#pragma once
#include <cstdint>
#include <vector>

#include "combat/Target.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// A prop that shows how damaged it is: one of its state objects is active at a time, from the most
// damaged (first) to intact (last). It goes when its health runs out.
class DestructableObject : public Target {
public:
    std::vector<engine::Ref<engine::SceneObject>> states;
    int oldState = -1;  // the state shown, -1 before the first update

    void OnCreated() override;
    void TakeDamage(uint64_t damage) override;
    // The state for the health left: -1 without states.
    int CalculateState() const;
    void UpdateState();
};
