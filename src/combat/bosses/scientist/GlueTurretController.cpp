/*
 * Aims and fires pooled glue balls at the opponent or at a random platform of the opponent's
 * stack. Setup has to come first, since it finds the opponent and sets the speed and glue time
 * that each ball reads back from the turret. Both aiming methods work out a unit direction and
 * pass it to Shoot, which turns the cannon, takes a ball from GetBullet and launches it.
 */
#include "combat/bosses/scientist/GlueTurretController.h"

#include <cmath>

#include "app/TemplatePool.h"
#include "combat/Platform.h"
#include "combat/PlayerController.h"
#include "combat/bosses/scientist/GlueBullet.h"
#include "match/environment/EnvironmentManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

GlueTurretController* GlueTurretController::Find() {
    return engine::Engine::FindObjectOfType<GlueTurretController>();
}

// Defined here, where TemplatePool is a complete type, as deleting the pool through its smart
// pointer requires.
GlueTurretController::GlueTurretController() = default;
GlueTurretController::~GlueTurretController() = default;

void GlueTurretController::Setup(PlayerController& boss, float bulletSpeed, float duration) {
    environment = EnvironmentManager::Instance();
    player = &boss;
    BulletSpeed = bulletSpeed;
    Duration = duration;
    // Built from Duration at this moment: changing Duration alone later leaves the balls' glue
    // time as it was.
    GlueDelay = engine::WaitForSeconds(Duration);
    enemy = environment ? environment->GetEnemyOf(&boss) : nullptr;
    const PlatformManager* stack = enemy ? enemy->Platforms() : nullptr;
    platformsWithGlue.assign(stack ? stack->platforms.size() : 0, false);
    // One ball in the air and one whose glue holds the opponent.
    if (!balls_ && bulletTemplate) balls_ = std::make_unique<TemplatePool<GlueBullet>>(bulletTemplate, 2);
}

void GlueTurretController::ShootEnemy() {
    if (!enemy || !directionPoint) return;
    const glm::vec2 to = glm::vec2(enemy->Owner().Position()) - glm::vec2(directionPoint->Position());
    const float length = glm::length(to);
    // A target exactly at the aiming point has no direction, and dividing by zero would send NaN
    // into the shot. Otherwise an offset of (3, -4) has length 5 and becomes (0.6, -0.8).
    if (length <= 0.0f) return;
    Shoot(to / length);
}

void GlueTurretController::ShootPlatform() {
    const PlatformManager* stack = enemy ? enemy->Platforms() : nullptr;
    if (!stack || stack->platforms.empty() || !directionPoint) return;
    // A marked or missing platform uses up a draw, and after five the call ends without a shot.
    // With three of four platforms marked and even odds, that happens about 24% of the time (0.75
    // to the fifth power).
    for (int draw = 0; draw < 5; ++draw) {
        const int index = engine::Random::Global().Range(0, static_cast<int>(stack->platforms.size()));
        if (static_cast<size_t>(index) < platformsWithGlue.size() &&
            platformsWithGlue[static_cast<size_t>(index)])
            continue;
        const Platform* platform = stack->platforms[static_cast<size_t>(index)].Get();
        if (!platform) continue;
        const glm::vec2 to = glm::vec2(platform->Owner().Position()) - glm::vec2(directionPoint->Position());
        const float length = glm::length(to);
        if (length > 0.0f) Shoot(to / length);
        return;
    }
}

void GlueTurretController::Shoot(glm::vec2 direction) {
    // The cannon's up axis points away from the shot: the barrel is drawn along its down axis.
    if (cannonRendererPivot) {
        const glm::vec2 up = -direction;
        // The 90 degrees turn an angle from the x axis into one for the up axis: a shot along (-1,
        // 0) gives up (1, 0), angle 0 and rotation -90.
        cannonRendererPivot->SetRotation(glm::degrees(std::atan2(up.y, up.x)) - 90.0f);
    }
    GlueBullet* ball = GetBullet();
    if (ball && player && shootPoint) {
        ball->Init(*player, enemy.Get(), glm::vec2(shootPoint->Position()), direction, *this);
    }
    OnShoot.Invoke();
}

GlueBullet* GlueTurretController::GetBullet() {
    if (!bulletTemplate) return nullptr;
    // Covers a template that was assigned after Setup, or a shot without Setup.
    if (!balls_) balls_ = std::make_unique<TemplatePool<GlueBullet>>(bulletTemplate, 2);
    GlueBullet* ball = balls_->Spawn(nullptr);
    // A ball from an earlier flight still has done_ set and would ignore contacts and the view
    // check.
    if (ball) ball->Reuse();
    return ball;
}

void GlueTurretController::OnRemoved() {
    // The pool exists only once a template was there to build it from.
    if (balls_) balls_->Clear();
}
