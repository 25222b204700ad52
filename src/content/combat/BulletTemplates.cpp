// Bullets, the missile and their impacts. Bullets fly straight (no gravity), with a unit mass so that
// the launch impulse is their speed; they never touch each other (one negative collision group) and
// take their shooter's layer when fired. A bullet pushes no body it hits: a character it strikes stays on
// its platform.
#include "combat/bullets/BulletHomingMissile.h"
#include "combat/bullets/BulletImpactEffect.h"
#include "combat/bullets/BulletRb.h"
#include "content/combat/CombatContent.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Templates.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

// Rounds and missiles share this one group, so a missile also passes through pellets; a second
// group for either would let them knock into each other.
constexpr int kBulletGroup = -1;

// The common start of rounds and the missile, called before their colliders are added. Rounds pass
// true because a circle needs no facing; the missile passes false so that its body stays free to
// turn.
engine::Rigidbody2D* Body(SceneObject& root, bool freezeRotation) {
    root.SetTag("Bullet");
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(1.0f);
    // A round is only about 0.15 across and could otherwise jump over a thin collider between two
    // physics steps.
    body->SetContinuousCollision(true);
    body->SetFreezeRotation(freezeRotation);
    body->SetSimulated(false);  // until it is fired
    return body;
}

engine::TrailRenderer* Trail(SceneObject& root, const char* color, float time, float width) {
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->color = engine::Color::FromHex(color);
    trail->time = time;
    trail->width = width;
    // One below the 12 of the round and missile bodies, so the streak stays behind them.
    trail->sortingOrder = 11;
    return trail;
}

// One radius sizes the collider, the drawn circle and the trail, which keeps what is seen equal to
// what hits. For 0.08 the circle is 0.16 across and the trail 0.128 wide.
void Round(SceneObject& root, float radius, const char* color, const char* trailColor) {
    Body(root, true);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetMaterial({0.0f, 0.0f});
    collider->SetCollisionGroup(kBulletGroup);
    collider->SetPushesBodies(false);
    Circle(root, radius * 2.0f, color, 12);
    Trail(root, trailColor, 0.08f, radius * 1.6f);
    // Refers to the impact by its template name, so this string has to match the one registered at
    // the end of the file.
    root.AddComponent<BulletRb>()->m_hitParticlesTemplate = "Bullet Impact";
}

void Missile(SceneObject& root) {
    Body(root, false);
    auto* collider = root.AddComponent<engine::CapsuleCollider2D>();
    collider->SetSize({0.5f, 0.2f});
    // Lays the capsule along x, the way the drawn body points, with the tip at +x.
    collider->SetVertical(false);
    collider->SetMaterial({0.0f, 0.0f});
    collider->SetCollisionGroup(kBulletGroup);
    collider->SetPushesBodies(false);
    Shape(root, ShapeRenderer::Shape::Capsule, {0.5f, 0.2f}, "#d8dcd6", 12);
    // Tip and fins are drawing only. The tip reaches 0.2 + 0.08 = 0.28 while the collider ends at
    // 0.25, and the fins stand 0.17 from the axis against the collider's 0.1.
    Part(root, "Tip", ShapeRenderer::Shape::Circle, {0.16f, 0.16f}, "#c8402c", 13, {0.2f, 0.0f});
    Part(root, "Fins", ShapeRenderer::Shape::Rectangle, {0.1f, 0.34f}, "#6b7a4a", 11, {-0.22f, 0.0f});
    Trail(root, "#b9b4aa", 0.45f, 0.22f);
    auto* missile = root.AddComponent<BulletHomingMissile>();
    missile->radius = 1.6f;
    missile->innerRadius = 0.6f;
    missile->m_rotateSpeed = 200.0f;
    missile->m_hitParticlesTemplate = "Explosion";
    missile->explosionSFX.clip = engine::AudioClips::Load("Sounds/Shots/Shotgun");
    // The low pitch turns the shotgun clip into a deeper boom.
    missile->explosionSFX.pitch = 0.45f;
}

void Impact(SceneObject& root, int count, float lifetime, float speed, float size, const char* color) {
    // Burst leaves the particles stopped on activation, so the effect component is given the
    // pointer to play them.
    root.AddComponent<BulletImpactEffect>()->particle = Burst(root, count, lifetime, speed, size, color);
}

}  // namespace

// The three rounds differ here only in radius and colours; anything else they share is set in
// Round.
void RegisterBulletTemplates() {
    engine::Templates::Register("Bullet",
                                [](SceneObject& root) { Round(root, 0.08f, "#fff1a8", "#ffd23f"); });
    engine::Templates::Register("Pellet",
                                [](SceneObject& root) { Round(root, 0.06f, "#ffe0a0", "#ffb347"); });
    engine::Templates::Register("Rifle Bullet",
                                [](SceneObject& root) { Round(root, 0.065f, "#fff6c8", "#ffe066"); });
    engine::Templates::Register("Missile", Missile);
    engine::Templates::Register("Bullet Impact",
                                [](SceneObject& root) { Impact(root, 9, 0.25f, 3.0f, 0.08f, "#ffd166"); });
    // Burst caps live particles at three times the count, so 120 here and 27 for a bullet impact.
    engine::Templates::Register("Explosion",
                                [](SceneObject& root) { Impact(root, 40, 0.55f, 4.5f, 0.24f, "#ff8a1f"); });
}

}  // namespace content
