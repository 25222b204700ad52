#pragma once
#include "combat/PlayerAnimationBase.h"

// The animation of a character without a skeleton: it aims by turning the weapon container.
class PlayerAnimationDefault : public PlayerAnimationBase {
public:
    void Aim(glm::vec3 direction) override;
};
