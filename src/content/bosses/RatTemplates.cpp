// The rat boss: its character, its laser machines (the attack kind and the defensive kind with its
// wall) and its arena.
#include "app/components/HoveringModel.h"
#include "combat/PlayerController.h"
#include "combat/bosses/rat/LaserMachine.h"
#include "combat/bosses/rat/RatBossAI.h"
#include "content/bosses/BossesContent.h"
#include "content/combat/CombatContent.h"
#include "content/combat/GameLayers.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

// The beam and the body hang this far below the machine's place: at the chest of a character standing
// on the platform the machine is placed for.
constexpr float kBeamDrop = -0.7f;

// Builds what both kinds of machine share and returns the component, so the defensive kind can add
// to it. The root stays at the place the machine is put, while collider, model, beam and effects
// are all lowered by kBeamDrop; a part added without that drop would sit 0.7 too high.
LaserMachine* BuildMachine(SceneObject& root, const char* beamColor) {
    root.SetTag("Laser");
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetMass(4.0f);
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.1f, 0.7f});
    box->SetOffset({0.0f, kBeamDrop});
    auto* machine = root.AddComponent<LaserMachine>();
    // The mask joins layer 0 with the player's layer. The enemy layer, which the defensive wall
    // uses, is not named in it.
    machine->laserLayers = engine::LayerMask::Of(0) | engine::LayerMask::Of(layers::Player);
    // This has to be a reference: with a copy, the settings below would never reach the machine.
    auto& look = machine->renderer;
    look.rb = body;
    look.distance = -15.0f;  // toward the player: along the beam's negative x

    SceneObject* model = Child(root, "Model", {0.0f, kBeamDrop});
    Shape(*model, ShapeRenderer::Shape::Capsule, {1.1f, 0.62f}, "#5b6370", 14);
    Part(*model, "Lens", ShapeRenderer::Shape::Circle, {0.26f, 0.26f}, "#e0453a", 15, {-0.46f, 0.0f});
    Part(*model, "Fin", ShapeRenderer::Shape::Rectangle, {0.5f, 0.12f}, "#3c424c", 13, {0.15f, 0.36f});
    // Hovering moves the model child, not the root, so the bobbing leaves the rigidbody and its
    // collider still.
    auto* hover = model->AddComponent<HoveringModel>();
    hover->amplitude = 0.08f;
    hover->frequency = 0.6f;
    hover->useLocal = true;
    look.model = model;
    look.hovering = hover;

    // The muzzle lies at -0.55, the left edge of the 1.1 wide collider. The half turn points the
    // origin's own x axis toward negative x, where the player stands.
    SceneObject* origin = Child(root, "Laser Origin", {-0.55f, kBeamDrop}, 180.0f);
    machine->laserOrigin = origin;
    SceneObject* beam = Child(root, "Beam", {-0.55f, kBeamDrop});
    auto* line = Shape(*beam, ShapeRenderer::Shape::Polyline, {1.0f, 1.0f}, beamColor, 16);
    line->lineWidth = 0.14f;
    // Both ends start on the same point, so the beam has no length until its points are changed.
    line->points = {{0.0f, 0.0f}, {0.0f, 0.0f}};
    look.lineRenderer = line;

    SceneObject* particles = Child(root, "Particles", {-0.55f, kBeamDrop});
    SceneObject* charge = Child(*particles, "Start VFX");
    Circle(*charge, 0.34f, "#ffd0c8", 17);
    look.startVFX = charge;
    look.particlesContainer = particles;
    SceneObject* charging = Child(*particles, "Charge VFX");
    Circle(*charging, 0.5f, "#ff8a7a90", 17);
    look.chargeVFX = charging;
    // The hit effect hangs on the root and not in the particles container, since it belongs where
    // the beam lands and not at the muzzle.
    SceneObject* hit = Child(root, "Hit VFX");
    Circle(*hit, 0.3f, "#fff0e0", 17);
    look.hitVFX = hit;
    look.explosion = Burst(*Child(root, "Explosion", {0.0f, kBeamDrop}), 48, 0.7f, 4.5f, 0.26f, "#ff9a3c");
    // A burst of 0 gives no puff at the start; the smoke comes from the steady 24 particles a
    // second set below, with at most 40 alive at once.
    auto* smoke = Burst(*Child(root, "Smoke Trail", {0.0f, kBeamDrop}), 0, 0.9f, 0.5f, 0.3f, "#6b6b6b");
    smoke->loop = true;
    smoke->emissionRate = 24.0f;
    smoke->maxParticles = 40;
    look.m_smokeTrail = smoke;

    look.chargeSound.clip = engine::AudioClips::Load("Sounds/UI/Notification");
    look.chargeSound.volume = 0.3f;
    look.startSound.clip = engine::AudioClips::Load("Sounds/Shots/Sniper");
    look.startSound.volume = 0.4f;
    look.explosionSFX.clip = engine::AudioClips::Load("Sounds/Shots/Shotgun");
    return machine;
}

// Takes the common machine with another beam colour, then switches it to defensive mode and gives
// it a wall.
void BuildDefensiveMachine(SceneObject& root) {
    LaserMachine* machine = BuildMachine(root, "#7fe3ff");
    machine->defensiveMode = true;
    // The wall stands along the beam and stops the player's shots; the machine moves it out of itself.
    SceneObject* wall = Child(root, "Defensive Wall");
    SceneObject* blocker = Child(*wall, "Wall Collider", {-0.55f, kBeamDrop});
    blocker->SetTag("Laser");
    // On the enemy layer the wall counts as part of the boss's side for whatever filters by layer.
    blocker->SetLayer(layers::Enemy);
    blocker->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 0.45f});
    Rect(*blocker, {1.0f, 0.45f}, "#7fe3ff40", 15);
    // The component is fetched back because the chained SetSize call above did not keep its
    // pointer. The machine needs this collider to work its wall.
    machine->defensiveCollider = blocker->GetComponent<engine::BoxCollider2D>();
}

void BuildRat(SceneObject& root) {
    BuildDuelist(root, {"#7a746c", "#4a453f", "#2e2a26"},
                 [](SceneObject& r) { return r.AddComponent<PlayerController>(); });
    root.AddComponent<RatBossAI>();
}

}  // namespace

void RegisterRatTemplates() {
    engine::Templates::Register("Rat Boss", BuildRat);
    // The lambda supplies the beam colour and drops the returned pointer, so the builder fits the
    // one-argument form a template takes.
    engine::Templates::Register("Laser Machine", [](SceneObject& root) { BuildMachine(root, "#ff4a3a"); });
    engine::Templates::Register("Defensive Laser", BuildDefensiveMachine);
    engine::Templates::Register("Rat Arena", BuildArena);
}

}  // namespace content
