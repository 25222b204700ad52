#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

class EnvironmentManager;
class GlueBullet;
template <class T>
class TemplatePool;
class PlayerController;

// The Scientist level's glue turret: it slides in when the boss's brain is built and fires a glue ball
// at the boss's opponent whenever the glue ability fires. Its balls come from a pool of its own.
class GlueTurretController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> shootPoint;      // where glue balls start
    engine::Ref<engine::SceneObject> directionPoint;  // where the aim is measured from
    engine::Template bulletTemplate;                  // a glue ball ("Glue Bullet")
    engine::Ref<engine::SceneObject> cannonRendererPivot;
    float BulletSpeed = 30.0f;
    float Duration = 1.0f;
    engine::Ref<PlayerController> player;  // the boss
    engine::Ref<PlayerController> enemy;
    engine::Ref<EnvironmentManager> environment;
    std::vector<bool> platformsWithGlue;
    engine::Wait GlueDelay;
    engine::Event<> OnShoot;
    engine::Event<> OnShow;
    engine::Event<> OnHide;

    // The level's turret, or none.
    static GlueTurretController* Find();

    GlueTurretController();
    ~GlueTurretController() override;

    void Setup(PlayerController& boss, float bulletSpeed, float duration);
    void Show() { OnShow.Invoke(); }
    void Hide() { OnHide.Invoke(); }
    void ShootEnemy();
    // Shoots at a random platform of the opponent's stack that has no glue (up to 5 draws).
    void ShootPlatform();
    void Shoot(glm::vec2 direction);
    // A ball from the turret's pool, as new; none without a ball template.
    GlueBullet* GetBullet();
    void OnRemoved() override;

private:
    std::unique_ptr<TemplatePool<GlueBullet>> balls_;  // made at the first Setup, kept for the match
};
