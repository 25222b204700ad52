#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/ParticleSystem.h"

class WeaponInfoBase;

// The visible model of a held weapon: its poses in the hand and when aiming, its muzzle and effects.
class WeaponModelBase : public engine::Component {
public:
    glm::vec3 aimPosition{0.0f};
    glm::vec3 aimRotation{0.0f};
    glm::vec3 rightHandPosition{0.0f};
    glm::vec3 rightHandRotation{0.0f};
    glm::vec3 rightHandScale{1.0f};
    engine::Ref<engine::SceneObject> leftHandContainer;
    // The muzzle: bullets start here.
    engine::Ref<engine::SceneObject> shootPosition;
    // Hidden when the weapon is created, shown once the weapon is in the hands.
    engine::Ref<engine::SceneObject> sprite;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    engine::Ref<engine::ParticleSystem> bulletShell;  // a model with a muzzle flash on an automatic has one
    std::shared_ptr<WeaponInfoBase> info;
    engine::Event<> OnRemovedEvents;

    void OnRemoved() override { OnRemovedEvents.Invoke(); }
};
