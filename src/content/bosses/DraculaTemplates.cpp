// Dracula: its character, the effect where it leaves on a teleport, and its arena at night, whose
// lights it puts out.
#include "combat/PlayerController.h"
#include "combat/bosses/dracula/DraculaBossAI.h"
#include "combat/bosses/dracula/EnvironmentDraculaLights.h"
#include "content/bosses/BossesContent.h"
#include "content/combat/CombatContent.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/core/Templates.h"
#include "platform/render/Light2D.h"

namespace content {

namespace {

using engine::SceneObject;
using LightInfo = EnvironmentDraculaLights::LightControllerInfo;

// The light gets an object of its own, so its place is that child's position under the parent.
engine::Light2D* Lamp(SceneObject& parent, const char* name, glm::vec2 at, float radius, const char* color) {
    SceneObject* o = Child(parent, name, at);
    auto* light = o->AddComponent<engine::Light2D>();
    light->radius = radius;
    light->color = engine::Color::FromHex(color);
    return light;
}

// The range is stored even when flicker is false, so steady lights can leave it at the default of
// 0.2.
LightInfo Controlled(engine::Light2D* light, bool flicker, float range = 0.2f) {
    LightInfo info;
    info.light = light;
    info.flicker = flicker;
    info.flickerRange = range;
    return info;
}

// The controller works on two lists: the night light and both lanterns go into the primary one,
// the moon's glow into the secondary one. A light left out of both is unknown to the controller.
// The lists point at lights under this same root.
void BuildDraculaArena(SceneObject& root) {
    BuildArena(root);
    SceneObject* lights = Child(root, "Lights");
    auto* night = Lamp(*lights, "Night", {0.0f, 0.0f}, 0.0f, "#ffffff");
    // A global light is not bounded by a radius, which is why the lamp is created with 0.
    night->global = true;
    auto* controller = root.AddComponent<EnvironmentDraculaLights>();
    controller->primaryLights.push_back(Controlled(night, false));
    // A lantern hangs over each stack; they flicker a little while lit.
    for (const float x : {-7.0f, 7.0f}) {
        SceneObject* lantern = Child(*lights, x < 0 ? "Left Lantern" : "Right Lantern", {x, 4.6f});
        // The chain is 1.4 long and centred 0.8 up, so it starts 0.1 above the lantern's middle.
        // The body reaches up to 0.23 and is drawn in front, which hides the joint.
        Part(*lantern, "Chain", engine::ShapeRenderer::Shape::Rectangle, {0.05f, 1.4f}, "#2b2b33", 2,
             {0.0f, 0.8f});
        Rect(*lantern, {0.36f, 0.46f}, "#c7903a", 3);
        // The light sits on the lantern itself, so moving the lantern moves its glow too.
        auto* glow = lantern->AddComponent<engine::Light2D>();
        glow->radius = 2.4f;
        controller->primaryLights.push_back(Controlled(glow, true, 0.15f));
    }
    // The moon's glow stays whatever Dracula does.
    controller->secondaryLights.push_back(
        Controlled(Lamp(*lights, "Moon Glow", kMoonPosition, 1.8f, "#e8e2c8"), false));
}

// The lambda decides which controller the duelist gets; the AI is added once that character is
// complete.
void BuildDracula(SceneObject& root) {
    BuildDuelist(root, {"#3b1f4a", "#1c1324", "#120b17"},
                 [](SceneObject& r) { return r.AddComponent<PlayerController>(); });
    root.AddComponent<DraculaBossAI>();
}

}  // namespace

void RegisterDraculaTemplates() {
    engine::Templates::Register("Dracula", BuildDracula);
    engine::Templates::Register("Teleport Effect",
                                [](SceneObject& root) { Burst(root, 28, 0.6f, 2.6f, 0.22f, "#9b59d0"); });
    engine::Templates::Register("Dracula Arena", BuildDraculaArena);
}

}  // namespace content
