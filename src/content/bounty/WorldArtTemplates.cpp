// Each world's look: the menu's background art while the player is in that world (a sky, its far and
// near ground and a few landmarks), the cover the art changes under, and the arena its bounties are
// fought in when the world has one of its own.
#include <string>
#include <vector>

#include "content/bounty/WorldMapContent.h"
#include "content/combat/CombatContent.h"
#include "content/combat/ShapeBuilder.h"
#include "content/ui/MenuLook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/ShapeRenderer.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/WorldArtChanger.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;

// One shape of a menu art: a rectangle or an ellipse, by its anchors (fractions of the screen) and size.
struct ArtShape {
    glm::vec2 anchorMin, anchorMax, position, size;
    const char* color;
    bool round = false;
};

struct WorldLook {
    const char* name;
    std::vector<ArtShape> art;
    // The arena's sky, far hills, near hills and ground; none for a world fought in the plain arena.
    const char* sky = nullptr;
    const char* farHills = nullptr;
    const char* nearHills = nullptr;
    const char* ground = nullptr;
    const char* moon = nullptr;
};

const std::vector<WorldLook>& Looks() {
    static const std::vector<WorldLook> looks = {
        {"Frontier",
         {{{0, 0}, {1, 1}, {0, 0}, {0, 0}, "#0f1a26"},
          {{0, 0}, {1, 0.55f}, {0, 0}, {0, 0}, "#16263a"},
          {{0.78f, 0.8f}, {0.78f, 0.8f}, {0, 0}, {130, 130}, "#e8e2c8", true},
          {{0.2f, 0.12f}, {0.2f, 0.12f}, {0, 0}, {1300, 560}, "#1a3040", true},
          {{0.75f, 0.1f}, {0.75f, 0.1f}, {0, 0}, {1500, 520}, "#1a3040", true},
          {{0, 0}, {1, 0.12f}, {0, 0}, {0, 0}, "#1e3a34"}}},
        {"Canyon",
         {{{0, 0}, {1, 1}, {0, 0}, {0, 0}, "#2a1620"},
          {{0, 0}, {1, 0.6f}, {0, 0}, {0, 0}, "#4a2418"},
          {{0.55f, 0.74f}, {0.55f, 0.74f}, {0, 0}, {200, 200}, "#f0a040", true},
          {{0.1f, 0}, {0.1f, 0}, {0, 260}, {300, 520}, "#7a3420"},
          {{0.1f, 0}, {0.1f, 0}, {0, 530}, {380, 40}, "#8a4028"},
          {{0.62f, 0}, {0.62f, 0}, {0, 210}, {420, 420}, "#6a2c1c"},
          {{0.62f, 0}, {0.62f, 0}, {0, 430}, {500, 40}, "#7a3420"},
          {{0.9f, 0}, {0.9f, 0}, {0, 160}, {260, 320}, "#7a3420"},
          {{0, 0}, {1, 0.1f}, {0, 0}, {0, 0}, "#3a1a12"}},
         "#3a1e1a",
         "#6a2c1c",
         "#7a3420",
         "#4a2a1a",
         "#f0a040"},
        {"Citadel",
         {{{0, 0}, {1, 1}, {0, 0}, {0, 0}, "#14121e"},
          {{0, 0}, {1, 0.5f}, {0, 0}, {0, 0}, "#221e30"},
          {{0.86f, 0.82f}, {0.86f, 0.82f}, {0, 0}, {90, 90}, "#c8c8e0", true},
          {{0.55f, 0}, {0.55f, 0}, {0, 300}, {900, 600}, "#2e2a40"},
          {{0.3f, 0}, {0.3f, 0}, {0, 420}, {160, 840}, "#38344c"},
          {{0.8f, 0}, {0.8f, 0}, {0, 380}, {180, 760}, "#38344c"},
          {{0.3f, 0}, {0.3f, 0}, {0, 860}, {200, 40}, "#46425c"},
          {{0.8f, 0}, {0.8f, 0}, {0, 780}, {220, 40}, "#46425c"},
          {{0, 0}, {1, 0.1f}, {0, 0}, {0, 0}, "#1c1a28"}},
         "#181624",
         "#2e2a40",
         "#38344c",
         "#24222e",
         "#c8c8e0"}};
    return looks;
}

void BuildArt(SceneObject& root, const WorldLook& look) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    int i = 0;
    for (const ArtShape& shape : look.art) {
        const Place place{shape.anchorMin, shape.anchorMax, shape.position, shape.size};
        engine::Image* image =
            Panel(root, "Shape " + std::to_string(i++), place, Color::FromHex(shape.color));
        image->raycastTarget = false;
        if (shape.round) image->outline = engine::Image::Outline::Ellipse;
    }
}

// The plain arena in the world's colours, under a sky of its own (the scene's camera clears the frame
// in the plain night's colour).
void BuildWorldArena(SceneObject& root, const WorldLook& look) {
    BuildArena(root);
    SceneObject* backdrop = root.FindChild("Backdrop");
    if (!backdrop) return;
    for (auto* shape : backdrop->GetComponentsInChildren<engine::ShapeRenderer>(true)) {
        const std::string& name = shape->Owner().Name();
        if (name.starts_with("Hill")) {
            // The arena's hills come in two rows, the far ones drawn first.
            shape->color = Color::FromHex(shape->sortingOrder <= -30 ? look.farHills : look.nearHills);
        } else if (name.starts_with("Ground")) {
            shape->color = Color::FromHex(look.ground);
        } else if (name == "Moon") {
            shape->color = Color::FromHex(look.moon);
        }
    }
    engine::ShapeRenderer* sky =
        Part(*backdrop, "World Sky", engine::ShapeRenderer::Shape::Rectangle, {80, 30}, look.sky, -40);
    sky->cached = true;
}

// The background of the menu: the current world's art goes in as its first child, under the cover.
void BuildWorldArtHolder(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    engine::Image* cover = Panel(root, "Cover", Place::Fill(), menus::kBackground);
    cover->raycastTarget = false;
    auto* changer = root.AddComponent<WorldArtChanger>();
    changer->anim = menus::AddShowHide(cover->Owner(), false);
}

}  // namespace

void RegisterWorldArtTemplates() {
    for (const WorldLook& look : Looks()) {
        engine::Templates::Register(std::string("World Art ") + look.name,
                                    [&look](SceneObject& root) { BuildArt(root, look); });
        if (look.sky)
            engine::Templates::Register(std::string(look.name) + " World Arena",
                                        [&look](SceneObject& root) { BuildWorldArena(root, look); });
    }
    engine::Templates::Register(kWorldArtTemplate, BuildWorldArtHolder);
}

void RegisterWorldMapContent() {
    RegisterWorldMapTemplates();
    RegisterWorldArtTemplates();
}

}  // namespace content
