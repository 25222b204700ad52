// The Scientist: its character, its level (the arena with a pool of toxic water under the stacks and a
// glue turret that waits off screen), and the turret's glue ball with the glue it leaves on a character.
#include "app/components/DissolveMaterials.h"
#include "combat/bosses/BossControllerBase.h"
#include "combat/bosses/scientist/GlueBullet.h"
#include "combat/bosses/scientist/GlueController.h"
#include "combat/bosses/scientist/GlueTurretController.h"
#include "combat/bosses/scientist/GlueTurretRenderer.h"
#include "combat/bosses/scientist/ScientistBossAI.h"
#include "combat/bosses/scientist/ToxicWaterManager.h"
#include "content/bosses/BossesContent.h"
#include "content/combat/CombatContent.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TrailRenderer.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

// The water's root stands below the view; at height h its top is 6h above it, so the heights 0.5, 1 and
// 1.5 of the first, second and third platform reach just over a character standing on that platform.
constexpr float kWaterBase = -5.7f;
constexpr float kWaterDepth = 6.0f;
constexpr float kWaterWidth = 40.0f;  // wider than the widest view

void AddToxicWater(SceneObject& root) {
    SceneObject* pool = Child(root, "Toxic Water", {0.0f, kWaterBase});
    // The pool at rest: a shallow film below the lowest water, always there.
    Part(*pool, "Pool", ShapeRenderer::Shape::Rectangle, {kWaterWidth, 0.6f}, "#58c43a", 20, {0.0f, -0.3f})
        ->color.a = 0.5f;
    SceneObject* level = Child(*pool, "Water Level");
    level->SetLocalScale({1.0f, 0.0f, 1.0f});
    Rect(*level, {kWaterWidth, kWaterDepth}, "#58c43a", 20, {0.0f, kWaterDepth * 0.5f})->color.a = 0.5f;
    Part(*level, "Surface", ShapeRenderer::Shape::Rectangle, {kWaterWidth, 0.25f}, "#a6f06a", 21,
         {0.0f, kWaterDepth - 0.12f})
        ->color.a = 0.8f;
    // Streaks in the water: rectangles, which squash with the water's height like the water itself.
    const glm::vec2 streaks[] = {{-8.3f, 4.6f}, {-6.1f, 3.1f}, {-2.4f, 5.2f}, {0.7f, 2.2f},
                                 {3.9f, 4.1f},  {6.6f, 5.0f},  {8.8f, 2.8f}};
    for (size_t i = 0; i < std::size(streaks); ++i) {
        Part(*level, "Streak " + std::to_string(i), ShapeRenderer::Shape::Rectangle, {0.9f, 0.12f}, "#c8ff9a",
             21, streaks[i])
            ->color.a = 0.5f;
    }
    auto* volume = level->AddComponent<engine::BoxCollider2D>();
    volume->SetSize({kWaterWidth, kWaterDepth});
    volume->SetOffset({0.0f, kWaterDepth * 0.5f});
    volume->SetEnabled(false);  // a volume read by its bounds, never simulated
    auto* water = pool->AddComponent<ToxicWaterManager>();
    water->waterTransform = level;
    water->col = volume;
    water->upSpeed = 0.5f;
    water->downSpeed = 0.35f;
}

void BuildGlueTurret(SceneObject& root) {
    auto* turret = root.AddComponent<GlueTurretController>();
    Part(root, "Arm", ShapeRenderer::Shape::Rectangle, {0.3f, 2.2f}, "#4d5866", 14, {0.0f, 1.1f});
    Part(root, "Housing", ShapeRenderer::Shape::Circle, {1.1f, 1.1f}, "#6f7f8f", 15);
    SceneObject* pivot = Child(root, "Cannon Pivot");
    Part(*pivot, "Barrel", ShapeRenderer::Shape::Capsule, {0.36f, 1.3f}, "#9aa9b5", 16, {0.0f, -0.55f});
    Part(*pivot, "Muzzle", ShapeRenderer::Shape::Circle, {0.3f, 0.3f}, "#6be04a", 17, {0.0f, -1.15f});
    Part(root, "Lamp", ShapeRenderer::Shape::Circle, {0.32f, 0.32f}, "#8cff5c", 17, {0.0f, 0.15f});
    turret->cannonRendererPivot = pivot;
    turret->shootPoint = Child(*pivot, "Shoot Point", {0.0f, -1.2f});
    turret->directionPoint = Child(root, "Direction Point");
    turret->bulletTemplate = "Glue Bullet";

    auto* look = root.AddComponent<GlueTurretRenderer>();
    look->glueTurretController = turret;
    look->pivot = pivot;
    look->recoil.handForce = 8.0f;
    look->recoil.offset = {0.0f, 0.3f};
    look->shootSFX.clip = engine::AudioClips::Load("Sounds/Shots/Pistol");
    look->shootSFX.pitch = 0.55f;
}

void BuildGlueBullet(SceneObject& root) {
    root.SetTag("Bullet");
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(1.0f);
    body->SetContinuousCollision(true);
    body->SetFreezeRotation(true);
    body->SetSimulated(false);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.22f);
    collider->SetMaterial({0.0f, 0.0f});
    collider->SetCollisionGroup(-1);   // balls and bullets never touch each other
    collider->SetPushesBodies(false);  // a ball sticks to a character without shoving it
    Circle(root, 0.44f, "#6be04a", 12);
    Part(root, "Shine", ShapeRenderer::Shape::Circle, {0.14f, 0.14f}, "#d8ffc0", 13, {0.06f, 0.07f});
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->color = engine::Color::FromHex("#6be04a");
    trail->time = 0.15f;
    trail->width = 0.3f;
    trail->sortingOrder = 11;

    // The glue that sticks: blobs around a standing character.
    SceneObject* glueObject = Child(root, "Glue");
    auto* dissolver = glueObject->AddComponent<DissolveMaterials>();
    dissolver->initialValue = false;
    const struct {
        glm::vec2 at;
        float d;
    } blobs[] = {{{0.0f, -0.75f}, 0.9f}, {{-0.3f, -0.55f}, 0.55f}, {{0.32f, -0.5f}, 0.5f},
                 {{0.0f, -0.2f}, 0.6f},  {{-0.22f, 0.2f}, 0.35f},  {{0.25f, 0.05f}, 0.3f}};
    for (size_t i = 0; i < std::size(blobs); ++i) {
        Part(*glueObject, "Blob " + std::to_string(i), ShapeRenderer::Shape::Circle, glm::vec2(blobs[i].d),
             "#6be04a", 10, blobs[i].at)
            ->color.a = 0.8f;
    }
    auto* glue = glueObject->AddComponent<GlueController>();
    glue->dissolver = dissolver;

    auto* ball = root.AddComponent<GlueBullet>();
    ball->glue = glue;
    ball->m_rb = body;
    ball->m_trailRenderer = trail;
    ball->hitSFX.clip = engine::AudioClips::Load("Sounds/Moves/Land02");
}

void BuildScientistArena(SceneObject& root) {
    BuildArena(root);
    AddToxicWater(root);
    engine::Templates::Instantiate("Glue Turret", &root);
}

void BuildScientist(SceneObject& root) {
    BuildDuelist(root, {"#e6ecef", "#3a4a5a", "#6be04a"},
                 [](SceneObject& r) { return r.AddComponent<BossControllerBase>(); });
    root.AddComponent<ScientistBossAI>();
}

}  // namespace

void RegisterScientistTemplates() {
    engine::Templates::Register("Scientist Character", BuildScientist);
    engine::Templates::Register("Glue Turret", BuildGlueTurret);
    engine::Templates::Register("Glue Bullet", BuildGlueBullet);
    engine::Templates::Register("Scientist Arena", BuildScientistArena);
}

}  // namespace content
