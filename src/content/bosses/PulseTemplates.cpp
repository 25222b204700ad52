// The Pulse boss: its character with the shield it raises in front of itself (toward the player), in
// the plain arena.
#include "combat/bosses/BossControllerBase.h"
#include "combat/bosses/pulse/PulseBossAI.h"
#include "combat/bosses/pulse/ShieldController.h"
#include "content/bosses/BossesContent.h"
#include "content/combat/CombatContent.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Templates.h"
#include "platform/physics/CapsuleCollider2D.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

// The shield's collider stands between the boss and its opponent and stops short of the feet, so the
// boss still rests on its platforms; its look is a bubble around the whole boss.
void AddShield(SceneObject& root) {
    SceneObject* o = Child(root, "Shield");
    SceneObject* wall = Child(*o, "Shield Wall", {-0.75f, 0.05f});
    wall->SetTag("Ricochet");  // bullets turn aside on it; the shield above it decides how
    auto* col = wall->AddComponent<engine::CapsuleCollider2D>();
    col->SetSize({0.4f, 1.8f});
    col->SetMaterial({0.0f, 0.0f});
    auto* bubble = Shape(*o, ShapeRenderer::Shape::Circle, {2.5f, 2.5f}, "#5cc8ff", 18, {-0.1f, 0.05f});
    bubble->color.a = 0.55f;
    auto* shield = o->AddComponent<ShieldController>();
    shield->col = col;
    shield->takeDamage = true;
    shield->renderer.renderer = bubble;
    shield->renderer.onSFX.clip = engine::AudioClips::Load("Sounds/UI/Notification");
    shield->renderer.offSFX.clip = engine::AudioClips::Load("Sounds/UI/Back");
    shield->renderer.hitSFX.clip = engine::AudioClips::Load("Sounds/Hits/Hit03");
    shield->renderer.hitSFX.volume = 0.5f;
}

void BuildPulse(SceneObject& root) {
    BuildDuelist(root, {"#3a6fa8", "#23344a", "#5cc8ff"},
                 [](SceneObject& r) { return r.AddComponent<BossControllerBase>(); });
    AddShield(root);
    root.AddComponent<PulseBossAI>();
}

}  // namespace

void RegisterPulseTemplates() {
    engine::Templates::Register("Pulse Character", BuildPulse);
}

}  // namespace content
