#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class PlayerAnimationBase;

// Keeps a held weapon aimed at a target, every tick.
class TestAim : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Ref<PlayerAnimationBase> anim;
    void Tick() override;
};
