#pragma once
#include <limits>

#include <glm/glm.hpp>

#include "combat/Platform.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/Collider2D.h"

class WeaponBase;
class BulletSuperBase;

// Tells when a platform is being shot at: every shot of a registered weapon is tested as a ray against
// the bounds of the platform's area.
class DetectPlatformShots : public engine::Component {
public:
    // The area whose bounds are tested; the collider on the same object when none is given.
    engine::Ref<engine::Collider2D> area;
    engine::Ref<Platform> platform;
    engine::Ray lastRay;  // the last ray tested, for drawing
    engine::Event<Platform&> OnDetectShot;
    float lastBeinghShotTime = -std::numeric_limits<float>::infinity();
    float beingShotThreshold = 0.54f;

    void OnCreated() override;
    void AddWeaponToDetection(WeaponBase& weapon);
    void RemoveWeaponFromDetection(WeaponBase& weapon);
    void CheckShot(glm::vec2 start, glm::vec2 direction, BulletSuperBase& bullet);
    bool IsBeingShot() const;
    void Setup(float threshold) { beingShotThreshold = threshold; }

private:
    struct Watched {
        const WeaponBase* weapon;
        engine::Subscription subscription;
    };
    std::vector<Watched> watched_;
};
