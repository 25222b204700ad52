// The gas thrower: its character, its canisters with their smoke (two cover gases and the damaging
// one) and its arena.
#include "combat/bosses/zevide/PsychoBossAI.h"
#include "combat/bosses/zevide/PsychoGasDamage.h"
#include "combat/bosses/zevide/ZevideZerizuvivAnimation.h"
#include "combat/bosses/zevide/ZevideZerizuvivController.h"
#include "combat/bosses/zevide/ZevideZerizuvivGas.h"
#include "content/bosses/BossesContent.h"
#include "content/combat/CombatContent.h"
#include "content/combat/GameLayers.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"

namespace content {

namespace {

using engine::SceneObject;

// A slowly spreading cloud: large, pale dots that drift and fade.
engine::ParticleSystem* Smoke(SceneObject& parent, const char* color, float spread) {
    // The cloud does not start with its object; it waits until something plays it. A burst of 14
    // makes it visible at once, then 26 particles a second living 2.2 seconds add about 57 more.
    // That makes some 71 alive, below the cap of 90, so emission is not cut short.
    SceneObject* o = Child(parent, "Smoke");
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->playOnActivate = false;
    p->loop = true;
    p->emissionRate = 26.0f;
    p->burst = 14;
    p->lifetime = 2.2f;
    p->speed = spread;
    p->size = 1.5f;
    p->color = engine::Color::FromHex(color);
    p->maxParticles = 90;
    return p;
}

// Works for any component type that has SetStartingHealth and the render, particles, explodeClip
// and smokeClip members. It returns the concrete type, so a caller can set fields that just one
// kind of gas has.
template <class Gas>
Gas* BuildGas(SceneObject& root, const char* canister, const char* smoke) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pushed by forces or collisions, so the canister's flight is up to
    // the code that moves it.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0.0f);
    auto* gas = root.AddComponent<Gas>();
    gas->SetStartingHealth(50);
    // The flying canister is what bullets hit; it goes when the smoke comes.
    SceneObject* render = Child(root, "Canister");
    // Collider and picture share this child, apart from the root that holds the gas and the smoke.
    // Switching the child off removes the target and its look together and leaves the cloud
    // running.
    render->SetLayer(layers::Enemy);
    render->AddComponent<engine::CircleCollider2D>()->SetRadius(0.28f);
    Circle(*render, 0.5f, canister, 14);
    Part(*render, "Cap", engine::ShapeRenderer::Shape::Rectangle, {0.22f, 0.14f}, "#3a3a3a", 15,
         {0.0f, 0.27f});
    gas->render = render;
    gas->particles = Smoke(root, smoke, 0.7f);
    gas->explodeClip.clip = engine::AudioClips::Load("Sounds/Shots/Shotgun");
    gas->explodeClip.volume = 0.5f;
    gas->smokeClip.clip = engine::AudioClips::Load("Sounds/Moves/Land01");
    gas->smokeClip.volume = 0.3f;
    return gas;
}

// The second factory puts a special animation component on the visual; the first chooses the
// controller on the root, before the AI is added.
void BuildZevide(SceneObject& root) {
    BuildDuelist(
        root, {"#5d7a3a", "#2f3b22", "#1f2a14"},
        [](SceneObject& r) { return r.AddComponent<ZevideZerizuvivController>(); },
        [](SceneObject& visual) { return visual.AddComponent<ZevideZerizuvivAnimation>(); });
    root.AddComponent<PsychoBossAI>();
}

}  // namespace

void RegisterZevideTemplates() {
    engine::Templates::Register("Zevide Zerizuviv", BuildZevide);
    engine::Templates::Register(
        "Cover Gas", [](SceneObject& root) { BuildGas<ZevideZerizuvivGas>(root, "#8d8fa3", "#9aa0b880"); });
    engine::Templates::Register("Damage Gas", [](SceneObject& root) {
        // The typed pointer is needed here because the trigger and its mask are set on the
        // damaging gas and not on the cover gas.
        auto* gas = BuildGas<PsychoGasDamage>(root, "#7fae3a", "#8fdc4a70");
        SceneObject* area = Child(root, "Gas Area", {0.0f, 0.2f});
        // The area gets its own child because its layer differs from the canister's. Its box spans
        // 1.3 to each side and, being raised by 0.2, from -1.1 to 1.5 in height.
        area->SetLayer(layers::Zone);
        auto* box = area->AddComponent<engine::BoxCollider2D>();
        box->SetSize({2.6f, 2.6f});
        // As a trigger the box reports overlaps without blocking anyone who walks through the gas.
        box->SetIsTrigger(true);
        gas->trigger = box;
        // The mask names the zone layer, the same one the area itself is on, so what the gas is to
        // find must have a collider there.
        gas->triggerMask = engine::LayerMask::Of(layers::Zone);
    });
    // The gas thrower's level is the plain arena: its mechanics are its gases.
    engine::Templates::Register("Gas Arena", BuildArena);
}

}  // namespace content
