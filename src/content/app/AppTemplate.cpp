/*
 * Builds the "App" template: one root object carrying the scene, ads and analytics managers, the
 * preferences, the audio manager and a canvas. The loading overlay is built beneath that canvas as
 * a card with its own sorting, fade and controller.
 */
#include "app/scenes/SceneActionsManager.h"
#include "app/scenes/SwitchSceneAnimations.h"
#include "app/services/AdsManager.h"
#include "app/services/AnalyticsManager.h"
#include "content/app/AppContent.h"
#include "content/app/AudioContent.h"
#include "content/app/PreferencesContent.h"
#include "content/devtools/DevtoolsContent.h"
#include "content/ui/UiBuilder.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"

namespace content {

namespace {
using engine::Color;
using namespace content::uikit;

// Above the game and its menus, below a playing ad.
constexpr int kOverlayOrder = 20000;

// The loading overlay: a dark full-screen card with the game's name, faded in and out.
void BuildLoadingOverlay(engine::SceneObject& parent) {
    engine::Image* card = Panel(parent, "Loading Overlay", Place::Fill(), Color::FromHex("#0d141c"));
    engine::SceneObject& o = card->Owner();
    auto* canvas = o.AddComponent<engine::Canvas>();
    // The card sorts by its own order instead of inheriting one, so its place above the menus does
    // not rest on its position in the hierarchy.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOverlayOrder;
    auto* group = o.AddComponent<engine::CanvasGroup>();
    // Fully transparent at first, so the overlay covers nothing until it is faded in.
    group->alpha = 0.0f;
    // The title spans -40 to 160 vertically and the loading line -120 to -40, so the two boxes
    // meet without overlapping; resizing one means moving the other.
    Text(o, "Title", Place::Centre({1200, 200}, {0, 60}), "<b>TUSKVALE</b>", 110, Color::FromHex("#e8eef4"));
    Localize(
        *Text(o, "Loading", Place::Centre({1200, 80}, {-0, -80}), "Loading", 40, Color::FromHex("#9fb4c8")),
        "loading.screen");
    auto* animator = o.AddComponent<UIAnimator>();
    auto* fade = o.AddComponent<UIAlphaAnimation>();
    fade->info.cg = group;
    fade->info.duration = 0.3f;
    // The overlay itself decides when it takes the pointer (from the start of either movement).
    fade->info.changeInteractableStatus = false;
    animator->animations.emplace_back(fade);
    // The controller gets the same group that the fade changes, so both act on one alpha value.
    auto* overlay = o.AddComponent<SwitchSceneAnimations>();
    overlay->cg = group;
    overlay->animator = animator;
    overlay->image = card;
}

void BuildApp(engine::SceneObject& root) {
    root.AddComponent<SceneActionsManager>();
    root.AddComponent<AdsManager>();
    root.AddComponent<AnalyticsManager>();
    AddPreferences(root);
    AddAudioManager(root);
    auto* canvas = root.AddComponent<engine::Canvas>();
    // Sizes beneath this canvas are laid out against 1920 by 1080; the overlay's 1200 wide texts
    // leave 360 on either side.
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = kOverlayOrder;
    root.AddComponent<engine::RectTransform>();
    BuildLoadingOverlay(root);
    BuildTerminal(root);
}
}  // namespace

void RegisterAppTemplate() {
    engine::Templates::Register("App", BuildApp);
}

}  // namespace content
