#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BarUI;
class Target;
class UITransformConnector;

// A health bar that follows its character: the bar is health of base health, the label the health as a
// big number. Until it has a character to follow it is not shown.
class TargetUI : public engine::Component {
public:
    engine::Ref<Target> target;
    engine::Ref<BarUI> healthBar;
    engine::Ref<UITransformConnector> connector;

    void OnCreated() override;
    // A bar that follows nobody yet is out of sight until it is given its character.
    void OnFirstTick() override;
    // With no target (and none stored) nothing changes.
    void Setup();
    void Setup(Target& newTarget);

private:
    void Show(uint64_t health);
    engine::Ref<Target> subscribed_;
};
