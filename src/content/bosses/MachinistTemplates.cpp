// The Machinist: its character, its level (the arena on the roofs of a running train, with scenery
// that streams past, faster while the Machinist speeds the train up), and the speed-up's own object.
#include "combat/bosses/BossControllerBase.h"
#include "combat/bosses/machinist/MachinistAI.h"
#include "combat/bosses/machinist/MachinistSpeedUpTrain.h"
#include "combat/bosses/machinist/TrainParallax.h"
#include "combat/bosses/machinist/TrainSpeedManager.h"
#include "content/bosses/BossesContent.h"
#include "content/combat/CombatContent.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/core/Templates.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

constexpr float kSpan = 30.0f;  // half the width a strip covers: the widest view plus one repeat

// A strip of scenery repeated every `width` units; the parallax shifts it by up to one repeat.
SceneObject* Strip(SceneObject& parent, const char* name, float width,
                   const std::function<void(SceneObject&, float)>& piece) {
    // Pieces run from -30 to at most 30 plus one width. For a width of 9 that is -30, -21 and so
    // on up to 33, eight pieces numbered 0 to 7, as the next at 42 lies past the limit of 39. The
    // width must be above zero, or the loop would not end.
    SceneObject* strip = Child(parent, name);
    int i = 0;
    for (float x = -kSpan; x <= kSpan + width; x += width) {
        SceneObject* at = Child(*strip, std::string(name) + " " + std::to_string(i++), {x, 0.0f});
        piece(*at, x);
    }
    return strip;
}

// Depth comes from the sorting orders, from the hills at -28 to the sleepers at -23. The pieces
// ignore the x they are handed, so all repeats in a strip look alike, which lets a shift by one
// repeat go unnoticed.
void AddScenery(SceneObject& root, TrainParallax& parallax) {
    SceneObject* scenery = Child(root, "Scenery");
    SceneObject* hills = Strip(*scenery, "Far Hills", 9.0f, [](SceneObject& o, float) {
        Circle(o, 7.0f, "#2a3a52", -28, {0.0f, -5.2f});
        Circle(o, 4.5f, "#2f4260", -28, {4.2f, -4.8f});
    });
    SceneObject* trees = Strip(*scenery, "Trees", 5.0f, [](SceneObject& o, float) {
        Part(o, "Trunk", ShapeRenderer::Shape::Rectangle, {0.18f, 1.2f}, "#2b2620", -27, {0.0f, -4.1f});
        Part(o, "Crown", ShapeRenderer::Shape::Circle, {1.2f, 1.2f}, "#26402f", -27, {0.0f, -3.3f});
    });
    SceneObject* poles = Strip(*scenery, "Poles", 7.0f, [](SceneObject& o, float) {
        Part(o, "Pole", ShapeRenderer::Shape::Rectangle, {0.14f, 5.0f}, "#3b3128", -26, {0.0f, -2.3f});
        Part(o, "Bar", ShapeRenderer::Shape::Rectangle, {0.9f, 0.1f}, "#3b3128", -26, {0.0f, 0.1f});
    });
    SceneObject* sleepers = Strip(*scenery, "Sleepers", 1.2f, [](SceneObject& o, float) {
        Part(o, "Sleeper", ShapeRenderer::Shape::Rectangle, {0.5f, 0.14f}, "#5a4a3a", -23, {0.0f, -5.85f});
    });
    // The third value of each plane has to equal the width its strip was built with (9, 5, 7 and
    // 1.2), or the scenery would visibly jump when the shift wraps. The second value is larger for
    // nearer planes, from 0.05 for the hills to 2.0 for the sleepers.
    parallax.parallaxPlanes = {{hills, 0.05f, 9.0f, {0.0f, 0.0f}, 0.0f},
                               {trees, 0.25f, 5.0f, {0.0f, 0.0f}, 0.0f},
                               {poles, 0.3f, 7.0f, {0.0f, 0.0f}, 0.0f},
                               {sleepers, 2.0f, 1.2f, {0.0f, 0.0f}, 0.0f}};
}

// Draws the train from shapes alone, adding no collider here. Roof and windows are placed relative
// to their car, so a car can be moved as a whole.
void AddTrain(SceneObject& root) {
    SceneObject* train = Child(root, "Train");
    for (const float x : {-7.0f, 7.0f}) {
        SceneObject* car = Child(*train, x < 0 ? "Player Car" : "Enemy Car", {x, -5.05f});
        Rect(*car, {6.2f, 1.5f}, "#6d3a2e", -22);
        Part(*car, "Roof", ShapeRenderer::Shape::Rectangle, {6.4f, 0.16f}, "#3d2620", -21, {0.0f, 0.78f});
        for (const float w : {-2.0f, -0.7f, 0.6f, 1.9f}) {
            Part(*car, "Window", ShapeRenderer::Shape::Rectangle, {0.8f, 0.5f}, "#e8c76a", -21, {w, 0.15f});
        }
    }
    // The cars are 6.2 wide and centred at 7 either side, so their inner ends lie at -3.9 and 3.9.
    // A coupling 8 wide reaches 4 each way and overlaps both by 0.1. It hangs on the train, so its
    // height is not relative to a car.
    Part(*train, "Coupling", ShapeRenderer::Shape::Rectangle, {8.0f, 0.16f}, "#2a2a2a", -22, {0.0f, -5.4f});
}

// The parallax component has to exist before the scenery, which fills in its planes; the speed
// manager then gets the same component to act on.
void BuildTrainArena(SceneObject& root) {
    BuildArena(root);
    auto* parallax = root.AddComponent<TrainParallax>();
    AddScenery(root, *parallax);
    AddTrain(root);
    auto* speed = root.AddComponent<TrainSpeedManager>();
    speed->trainParallax = parallax;
}

void BuildMachinist(SceneObject& root) {
    BuildDuelist(root, {"#8a5a2a", "#3a2a1a", "#2a2a2a"},
                 [](SceneObject& r) { return r.AddComponent<BossControllerBase>(); });
    root.AddComponent<MachinistAI>();
}

}  // namespace

void RegisterMachinistTemplates() {
    engine::Templates::Register("Machinist Character", BuildMachinist);
    engine::Templates::Register("Train Arena", BuildTrainArena);
    // This object has no look or body of its own, just the component that carries the speed-up.
    engine::Templates::Register("Machinist Speed Up Train",
                                [](SceneObject& root) { root.AddComponent<MachinistSpeedUpTrain>(); });
}

}  // namespace content
