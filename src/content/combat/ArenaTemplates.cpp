// The duel's arena: two stacks of platforms facing each other, the view with its camera and shake, the
// walls that stop stray bullets, and the two sides' spawners.
#include <string>

#include "app/display/CameraPostProcessingByQuality.h"
#include "combat/CameraShake.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/DetectPlatformShots.h"
#include "combat/Platform.h"
#include "combat/PlatformManager.h"
#include "content/combat/CombatContent.h"
#include "content/combat/GameLayers.h"
#include "content/combat/ShapeBuilder.h"
#include "match/environment/EnvironmentManager.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraImpulse.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

// World units from the centre to the top of the view. The width follows for a 16:9 screen: 6 x 16
// / 9 is about 10.67. Ground, walls, viewport and pillars are all derived from these two.
constexpr float kViewHalfHeight = 6.0f;
constexpr float kViewHalfWidth = kViewHalfHeight * 16.0f / 9.0f;
constexpr float kStackX = 7.0f;
// Wide enough for the widest phones (21:9 and beyond) and the camera's shake.
constexpr float kGroundWidth = 4 * kViewHalfWidth;
constexpr float kPlatformWidth = 2.4f;
constexpr float kPlatformThickness = 0.3f;
// Heights of the surfaces characters stand on, lowest first. The order counts: the spawners use
// the first entry and the pillar ends at the third.
constexpr float kPlatformHeights[] = {-4.0f, -1.0f, 2.0f};

void AddCamera(SceneObject& root) {
    SceneObject* cam = Child(root, "Main Camera");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = kViewHalfHeight;
    camera->background = engine::Color::FromHex("#1b2433");
    // The shots' screen effect is for the two higher graphics qualities; low draws the frame plain.
    auto* byQuality = cam->AddComponent<CameraPostProcessingByQuality>();
    // Level is a set of flags, so the two qualities are joined with an or.
    byQuality->Level = ObjectsByQuality::Medium | ObjectsByQuality::High;
    byQuality->OnEditorReset();
    cam->AddComponent<engine::CameraImpulseListener>();
    auto* shake = cam->AddComponent<CameraShake>();
    // Puts each source on a child object of its own under the camera, so the three shakes keep
    // separate strength, frequency and length.
    auto source = [&](const char* name, float amplitude, float frequency, float duration) {
        auto* s = Child(*cam, name)->AddComponent<engine::CameraImpulseSource>();
        s->amplitude = amplitude;
        s->frequency = frequency;
        s->duration = duration;
        return s;
    };
    shake->lightSource = source("Light Shake", 0.06f, 18.0f, 0.18f);
    // The heavy one: nearly six times the light shake's amplitude and two and a half times as
    // long.
    shake->strongSource = source("Strong Shake", 0.35f, 14.0f, 0.45f);
    shake->shootSource = source("Shoot Shake", 0.04f, 24.0f, 0.1f);
}

void AddBackdrop(SceneObject& root) {
    // The object names and sorting orders here are relied on elsewhere: BuildWorldArena looks up
    // "Backdrop" and recolours the parts by the names "Hill", "Ground" and "Moon". A renamed part
    // would keep its night colour without any error.
    SceneObject* back = Child(root, "Backdrop");
    const glm::vec2 stars[] = {{-9.5f, 5.1f}, {-6.8f, 3.6f}, {-4.1f, 5.4f}, {-0.6f, 4.6f},
                               {1.9f, 5.6f},  {3.4f, 3.2f},  {5.8f, 4.9f},  {8.7f, 5.3f},
                               {9.9f, 3.4f},  {-8.2f, 1.9f}, {0.8f, 2.7f},  {6.6f, 2.2f}};
    for (size_t i = 0; i < std::size(stars); ++i) {
        // Every third star, starting with the first, is the larger size, which makes 4 of the 12.
        // Order -32 keeps them behind the moon and hills but in front of a world's own sky at -40.
        Part(*back, "Star " + std::to_string(i), ShapeRenderer::Shape::Circle,
             glm::vec2(i % 3 == 0 ? 0.09f : 0.06f), "#c9d4e8", -32, stars[i]);
    }
    Part(*back, "Moon", ShapeRenderer::Shape::Circle, {1.6f, 1.6f}, "#e8e2c8", -31, kMoonPosition);
    // The circles' centres lie below the view's bottom edge at -6. The order also tells the rows
    // apart: BuildWorldArena takes -30 and lower as far hills and the rest as near ones.
    const struct {
        float x, y, d;
        const char* color;
        int order;
    } hills[] = {{-9.0f, -9.5f, 11.0f, "#223047", -30}, {-1.5f, -11.5f, 14.0f, "#223047", -30},
                 {7.5f, -10.0f, 12.0f, "#223047", -30}, {-5.0f, -10.5f, 10.0f, "#1a2538", -29},
                 {3.5f, -10.8f, 10.5f, "#1a2538", -29}, {11.0f, -11.0f, 9.0f, "#1a2538", -29}};
    for (size_t i = 0; i < std::size(hills); ++i) {
        Part(*back, "Hill " + std::to_string(i), ShapeRenderer::Shape::Circle, glm::vec2(hills[i].d),
             hills[i].color, hills[i].order, {hills[i].x, hills[i].y});
    }
    // Centred at -5.7 and 1.2 high, it runs from -6.3 to -5.1, so it goes on a little below the
    // view and a camera shake doesn't bare its lower edge.
    Part(*back, "Ground", ShapeRenderer::Shape::Rectangle, {kGroundWidth, 1.2f}, "#2e2a24", -25,
         {0.0f, -kViewHalfHeight + 0.3f});
    // Lies over the ground's top line at -5.1. Its name starts with "Ground" too, so a world's
    // ground colour is applied to it as well.
    Part(*back, "Ground Edge", ShapeRenderer::Shape::Rectangle, {kGroundWidth, 0.08f}, "#4a4035", -24,
         {0.0f, -kViewHalfHeight + 0.9f});
    // Nothing of it moves: it is drawn once into a kept picture.
    for (ShapeRenderer* shape : back->GetComponentsInChildren<ShapeRenderer>())
        shape->cached = true;
}

// A wall just outside the view: bullets that miss end on it.
void AddWall(SceneObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
    // A bare collider with no shape, so nothing of it is drawn, and not a trigger, so it is solid.
    SceneObject* wall = Child(parent, name, position);
    wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

PlatformManager* AddStack(SceneObject& root, const char* name, float x) {
    SceneObject* stack = Child(root, name, {x, 0.0f});
    auto* manager = stack->AddComponent<PlatformManager>();
    auto* detect = stack->AddComponent<DetectPlatformManagerShots>();
    // The manager holds the detector as a module, while the detector gets its per-platform parts
    // in the loop below.
    manager->modules.emplace_back(detect);
    const float bottom = -kViewHalfHeight;
    // Reaches from the view's bottom to the top platform: 2 - (-6) = 8 high, centred at (2 - 6) /
    // 2 = -2. Order -10 puts it behind the platforms at 0.
    Part(*stack, "Pillar", ShapeRenderer::Shape::Rectangle, {0.35f, kPlatformHeights[2] - bottom}, "#3a4553",
         -10, {0.0f, (kPlatformHeights[2] + bottom) * 0.5f});
    for (size_t i = 0; i < std::size(kPlatformHeights); ++i) {
        SceneObject* p = Child(*stack, "Platform " + std::to_string(i), {0.0f, kPlatformHeights[i]});
        p->SetLayer(layers::Platform);
        auto* box = p->AddComponent<engine::BoxCollider2D>();
        box->SetSize({kPlatformWidth, kPlatformThickness});
        // Moves the box down by half its thickness, so the object's own height is the upper
        // surface: the box fills -0.3 to 0. The drawn rectangle below takes the same offset, and
        // the two must stay equal.
        box->SetOffset({0.0f, -kPlatformThickness * 0.5f});
        auto* platform = p->AddComponent<Platform>();
        platform->collider = box;
        Rect(*p, {kPlatformWidth, kPlatformThickness}, "#8a6f4d", 0, {0.0f, -kPlatformThickness * 0.5f});
        Part(*p, "Edge", ShapeRenderer::Shape::Rectangle, {kPlatformWidth, 0.07f}, "#c29b68", 1,
             {0.0f, -0.035f});
        // Added from the bottom up, and the detectors further down in the same order, so an index
        // means the same platform in both lists.
        manager->platforms.emplace_back(platform);
        // The space a character stands in: shots through it count as shots at this platform.
        SceneObject* area = Child(*p, "Shot Area", {0.0f, 1.1f});
        // The area reaches from the surface to 2.2 above it. The next platform's underside is at 3
        // - 0.3 = 2.7, so the areas of one stack don't overlap and a point lies in at most one of
        // them.
        area->SetLayer(layers::Zone);
        auto* areaBox = area->AddComponent<engine::BoxCollider2D>();
        areaBox->SetSize({kPlatformWidth, 2.2f});
        // As a trigger it notices shots without stopping them; a solid box would shield the
        // character inside.
        areaBox->SetIsTrigger(true);
        auto* detector = area->AddComponent<DetectPlatformShots>();
        detector->area = areaBox;
        detector->platform = platform;
        detect->platformDetectors.emplace_back(detector);
    }
    return manager;
}

CharacterSpawner* AddSpawner(SceneObject& root, const char* name, float x, PlatformManager& stack,
                             int layer) {
    // Stands at the height of the lowest platform. The caller passes the same x as for the stack,
    // so the character starts on top of it.
    SceneObject* o = Child(root, name, {x, kPlatformHeights[0]});
    auto* spawner = o->AddComponent<CharacterSpawner>();
    spawner->spawnPosition = o;
    // Kept as a plain pointer, so the stack has to be built first and live as long as the spawner.
    spawner->platform = &stack;
    // Turns the layer's number into a mask, which is the form the spawner takes.
    spawner->layer = engine::LayerMask::Of(layer);
    return spawner;
}

}  // namespace

// Used directly as the "Arena" template and by BuildWorldArena, which recolours the result, so a
// change here shows in the worlds' own arenas too.
void BuildArena(engine::SceneObject& root) {
    auto* environment = root.AddComponent<EnvironmentManager>();
    AddCamera(root);
    AddBackdrop(root);

    SceneObject* view = Child(root, "Viewport");
    view->SetLayer(layers::Zone);
    auto* viewport = view->AddComponent<engine::BoxCollider2D>();
    // Exactly the 16:9 view, about 21.33 x 12, and a trigger, so things can cross its border.
    viewport->SetSize({2 * kViewHalfWidth, 2 * kViewHalfHeight});
    viewport->SetIsTrigger(true);
    environment->viewport = viewport;

    SceneObject* walls = Child(root, "Walls");
    // Both the walls' thickness and the distance of their centres from the view's edge, so their
    // inner faces stand half a unit outside it: the left one at about -11.17 against -10.67. The
    // extra 4 * t of length makes the side walls and the ceiling overlap, which closes the
    // corners.
    const float t = 1.0f;
    AddWall(*walls, "Left Wall", {-kViewHalfWidth - t, 0.0f}, {t, 2 * kViewHalfHeight + 4 * t});
    AddWall(*walls, "Right Wall", {kViewHalfWidth + t, 0.0f}, {t, 2 * kViewHalfHeight + 4 * t});
    AddWall(*walls, "Ceiling", {0.0f, kViewHalfHeight + t}, {2 * kViewHalfWidth + 4 * t, t});
    // Unlike the other three it lies inside the view: it fills -6 to -5, so its top is near the
    // drawn ground's edge and one unit below the lowest platform.
    AddWall(*walls, "Floor", {0.0f, -kViewHalfHeight + 0.5f}, {2 * kViewHalfWidth + 4 * t, 1.0f});

    // The stacks come before the spawners, which need a reference to their own side's manager. The
    // x values mirror each other, so both sides have the same distance to the middle.
    PlatformManager* left = AddStack(root, "Player Stack", -kStackX);
    PlatformManager* right = AddStack(root, "Enemy Stack", kStackX);
    environment->playerSpawner = AddSpawner(root, "Player Spawner", -kStackX, *left, layers::Player);
    environment->enemySpawner = AddSpawner(root, "Enemy Spawner", kStackX, *right, layers::Enemy);
}

void RegisterArenaTemplates() {
    engine::Templates::Register("Arena", BuildArena);
}

}  // namespace content
