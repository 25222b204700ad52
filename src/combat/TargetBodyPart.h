#pragma once
#include "platform/core/Component.h"

// Marks a collider of a character as a body part. It is not a target itself: a bullet damages the
// nearest Target above the collider; the head part tags its object "Head" for the double damage.
class TargetBodyPart : public engine::Component {
public:
    enum class BodyPart { Head = 0, Chest = 1 };
    BodyPart Part = BodyPart::Chest;

    void OnCreated() override;
};
