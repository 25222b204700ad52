// The weapon models: drawn along +x from the grip, with the muzzle where bullets start and the flash and
// shell effects. The hand holds the grip at the model's origin.
#include <optional>

#include "combat/weapons/WeaponModelBase.h"
#include "content/combat/CombatContent.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/core/Templates.h"
#include "platform/render/ParticleSystem.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

// Points are in the model's own space. The builders below fill this by position, so a new or moved
// field shifts the values in each of their lists.
struct ModelLayout {
    glm::vec2 muzzle;
    glm::vec2 shellPort;
    glm::vec2 grip{0.0f, 0.0f};  // where the hand holds it, in the model
    bool automatic = false;
    // When empty, BuildModel creates no "Foregrip" child and leaves leftHandContainer untouched,
    // as for the pistol.
    std::optional<glm::vec2> foregrip;  // where the other hand holds a long weapon
};

// The parts every model has; `draw` adds the model's own shapes under its sprite object.
template <class Draw>
void BuildModel(SceneObject& root, const ModelLayout& layout, Draw draw) {
    // This component ends up holding pointers to the children made below, so each child is created
    // first and then stored in its field.
    auto* model = root.AddComponent<WeaponModelBase>();
    model->aimPosition = {0.45f, 0.0f, 0.0f};  // the hand's place on the arm when aiming
    // Negated so that a model placed at this offset from the hand has its grip point on the hand:
    // the bazooka's grip (0.45, -0.06) gives (-0.45, 0.06, 0).
    model->rightHandPosition = {-layout.grip, 0.0f};
    SceneObject* sprite = Child(root, "Sprite");
    draw(*sprite);
    model->sprite = sprite;
    if (layout.foregrip) model->leftHandContainer = Child(root, "Foregrip", *layout.foregrip);
    SceneObject* muzzle = Child(root, "Muzzle", layout.muzzle);
    model->shootPosition = muzzle;
    // A child of the muzzle, so the flash stays at the barrel's end when the layout moves it.
    SceneObject* flash = Child(*muzzle, "Muzzle Flash");
    model->muzzleFlash = Burst(*flash, 7, 0.07f, 2.5f, 0.12f, "#ffe27a");
    // Burst sets up a single puff with no steady emission. An automatic weapon overrides that with
    // a looping 60 per second, so once played the flash goes on until it is stopped.
    if (layout.automatic) {
        model->muzzleFlash->emissionRate = 60.0f;
        model->muzzleFlash->loop = true;
    }
    SceneObject* shell = Child(root, "Shell", layout.shellPort);
    model->bulletShell = Burst(*shell, 1, 0.35f, 1.6f, 0.06f, "#d4a64a");
    // Same switch for the shells: one per play normally, or a looping 10 per second, which is a
    // shell every 0.1 seconds.
    if (layout.automatic) {
        model->bulletShell->emissionRate = 10.0f;
        model->bulletShell->loop = true;
    }
}

// The muzzle sits just ahead of the slide, which ends at 0.18 + 0.21 = 0.39 against the muzzle's
// 0.42.
void Pistol(SceneObject& root) {
    BuildModel(root, {{0.42f, 0.07f}, {0.12f, 0.12f}, {0.0f, 0.0f}, false, std::nullopt}, [](SceneObject& s) {
        Part(s, "Slide", ShapeRenderer::Shape::Rectangle, {0.42f, 0.12f}, "#c3c8cf", 10, {0.18f, 0.07f});
        Part(s, "Grip", ShapeRenderer::Shape::Rectangle, {0.11f, 0.2f}, "#3b3f45", 10, {0.02f, -0.04f},
             -12.0f);
    });
}

void Rifle(SceneObject& root) {
    BuildModel(
        root, {{0.86f, 0.05f}, {0.2f, 0.1f}, {0.0f, 0.0f}, true, glm::vec2(0.3f, -0.02f)},
        [](SceneObject& s) {
            Part(s, "Body", ShapeRenderer::Shape::Rectangle, {0.6f, 0.14f}, "#4f5a63", 10, {0.22f, 0.04f});
            // Starts at 0.48, inside the body that ends at 0.52, so no gap shows between them. It
            // ends at 0.84, just short of the muzzle at 0.86.
            Part(s, "Barrel", ShapeRenderer::Shape::Rectangle, {0.36f, 0.05f}, "#2f353a", 10, {0.66f, 0.05f});
            Part(s, "Stock", ShapeRenderer::Shape::Rectangle, {0.26f, 0.16f}, "#5e4630", 10, {-0.18f, 0.0f});
            Part(s, "Magazine", ShapeRenderer::Shape::Rectangle, {0.1f, 0.2f}, "#2f353a", 10, {0.26f, -0.1f},
                 10.0f);
        });
}

void Shotgun(SceneObject& root) {
    BuildModel(
        root, {{0.78f, 0.06f}, {0.15f, 0.1f}, {0.0f, 0.0f}, false, glm::vec2(0.45f, -0.01f)},
        [](SceneObject& s) {
            Part(s, "Barrels", ShapeRenderer::Shape::Rectangle, {0.58f, 0.1f}, "#9aa3ab", 10, {0.48f, 0.06f});
            Part(s, "Stock", ShapeRenderer::Shape::Rectangle, {0.46f, 0.15f}, "#7a5230", 10, {-0.02f, 0.02f},
                 -6.0f);
            // Centred on the foregrip point of the layout, so the other hand lands on the pump;
            // move both together.
            Part(s, "Pump", ShapeRenderer::Shape::Rectangle, {0.18f, 0.09f}, "#5b3b22", 10, {0.45f, -0.01f});
        });
}

// The only model with a grip away from its origin. The tube spans -0.51 to 0.79, so measured from
// the hand it runs from -0.96 to 0.34, mostly behind it.
void Bazooka(SceneObject& root) {
    BuildModel(
        root, {{0.78f, 0.14f}, {-0.4f, 0.14f}, {0.45f, -0.06f}, false, glm::vec2(0.3f, 0.02f)},
        [](SceneObject& s) {
            Part(s, "Tube", ShapeRenderer::Shape::Rectangle, {1.3f, 0.26f}, "#56683a", 10, {0.14f, 0.14f});
            // Shares its centre with the muzzle point, so shots start inside the mouth ring.
            Part(s, "Mouth", ShapeRenderer::Shape::Rectangle, {0.12f, 0.32f}, "#3c4a28", 10, {0.78f, 0.14f});
            Part(s, "Back", ShapeRenderer::Shape::Rectangle, {0.1f, 0.3f}, "#3c4a28", 10, {-0.5f, 0.14f});
            Part(s, "Grip", ShapeRenderer::Shape::Rectangle, {0.08f, 0.18f}, "#2b2b2b", 10, {0.05f, -0.03f});
        });
}

}  // namespace

// Each builder fills the root object it is handed; the strings are the keys by which the templates
// are asked for.
void RegisterWeaponTemplates() {
    engine::Templates::Register("Pistol Model", Pistol);
    engine::Templates::Register("Rifle Model", Rifle);
    engine::Templates::Register("Shotgun Model", Shotgun);
    engine::Templates::Register("Bazooka Model", Bazooka);
}

}  // namespace content
