/*
 * Registers the "SignIn" and "SignOut" scenes, which are built in code by one shared builder. It
 * lays out a camera, a canvas and the labels, then puts an Initializer on the canvas and hands it
 * the localized status label and a hidden error screen. The scenes differ in the flag given to
 * that Initializer and in the extra SignOut step, which receives a pointer to it. Nothing is
 * created at registration: the objects come into being when a scene's lambda runs.
 */
#include "app/login/ErrorScreenUI.h"
#include "app/startup/Initializer.h"
#include "app/startup/SignOut.h"
#include "content/app/AppContent.h"
#include "content/ui/UiBuilder.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/UIZoomAnimation.h"

namespace content {

namespace {
using engine::Color;
using namespace content::uikit;

const Color kBackground = Color::FromHex("#101923");
const Color kCard = Color::FromHex("#1d2b3a");
const Color kText = Color::FromHex("#e8eef4");
const Color kMuted = Color::FromHex("#9fb4c8");
const Color kWarning = Color::FromHex("#e06a4f");
const Color kGuest = Color::FromHex("#3b7a57");
const Color kRetry = Color::FromHex("#3b5a78");
const Color kContact = Color::FromHex("#5a4b78");

void AddCamera() {
    auto* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
}

engine::SceneObject& AddCanvas() {
    auto* root = engine::SceneObject::Create("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Sizes and offsets on the screens are laid out against this resolution: the 1600 wide title
    // leaves 160 free on either side of 1920.
    canvas->referenceResolution = {1920, 1080};
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::EventSystem>();
    return *root;
}

// The three buttons share one row near the card's foot. At 380 wide and 410 apart they keep gaps
// of 30, and the outer ones end at 600, inside the card's half width of 650. The localized text
// goes to the label found under the button, so TextButton has to create one there.
engine::Button* ScreenButton(engine::SceneObject& parent, const char* name, float x, const char* text,
                             const char* textId, Color color) {
    engine::Button* button = TextButton(parent, name, Place::Centre({380, 110}, {x, -250}), text, color, {});
    Localize(*button->Owner().GetComponentInChildren<engine::Label>(), textId);
    return button;
}

// The error screen: a card over the sign-in screen with the failure and the three ways on.
ErrorScreenUI* BuildErrorScreen(engine::SceneObject& canvas) {
    engine::Image* shade = Panel(canvas, "Error Screen", Place::Fill(), Color{0, 0, 0, 0.6f});
    engine::SceneObject& o = shade->Owner();
    auto* group = o.AddComponent<engine::CanvasGroup>();
    // The shade fills the whole canvas, so being transparent is not enough: the group must also
    // let pointer input through and take none while the screen is hidden.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    engine::Image* card = Panel(o, "Card", Place::Centre({1300, 700}), kCard);
    Panel(card->Owner(), "Stripe", {{0, 1}, {1, 1}, {0, -8}, {0, 16}}, kWarning);
    Localize(*Text(card->Owner(), "Title", Place::Centre({1200, 100}, {0, 230}), "Something went wrong", 60,
                   kText),
             "loading.error.title");
    engine::Label* message =
        Text(card->Owner(), "Message", Place::Centre({1150, 220}, {0, 40}), "", 40, kMuted);
    message->wrap = true;
    auto* screen = o.AddComponent<ErrorScreenUI>();
    screen->errorLoc = Localize(*message, "loading.data.error");
    screen->continueAsGuestBtn =
        ScreenButton(card->Owner(), "Guest", -410, "Play as guest", "loading.error.guest", kGuest);
    screen->retryBtn = ScreenButton(card->Owner(), "Retry", 0, "Retry", "loading.error.retry", kRetry);
    screen->contactBtn =
        ScreenButton(card->Owner(), "Contact", 410, "Report a problem", "loading.error.contact", kContact);

    auto* animator = o.AddComponent<UIAnimator>();
    auto* fade = o.AddComponent<UIAlphaAnimation>();
    // The fade drives the group, and so the shade and card together, while the zoom scales the
    // card alone from 0.9; the shade keeps covering the full canvas. Equal durations keep the two
    // in step.
    fade->info.cg = group;
    fade->info.duration = 0.25f;
    animator->animations.emplace_back(fade);
    auto* zoom = o.AddComponent<UIZoomAnimation>();
    zoom->info.rt = card->Owner().GetComponent<engine::RectTransform>();
    zoom->info.min = {0.9f, 0.9f, 1.0f};
    zoom->info.duration = 0.25f;
    animator->animations.emplace_back(zoom);
    screen->anim = animator;
    return screen;
}

// The sign-in screen: the game's name and the step under way; the error screen above it.
Initializer* BuildStartupScreen(bool executeOnCreated) {
    AddCamera();
    engine::SceneObject& canvas = AddCanvas();
    Panel(canvas, "Background", Place::Fill(), kBackground)->raycastTarget = false;
    Text(canvas, "Title", Place::Centre({1600, 220}, {0, 120}), "<b>TUSKVALE</b>", 150, kText);
    engine::Label* info = Text(canvas, "Info", Place::Centre({1400, 80}, {0, -90}), "", 44, kMuted);
    auto* initializer = canvas.AddComponent<Initializer>();
    // These fields are filled after AddComponent returns, so the Initializer's constructor cannot
    // rely on them.
    initializer->executeOnCreated = executeOnCreated;
    initializer->forceSignIn = false;
    initializer->infoTxt = Localize(*info, "loading.login");
    // Built last, so it follows the background, title and status label among the canvas's children
    // and can cover them.
    initializer->errorScreen = BuildErrorScreen(canvas);
    return initializer;
}
}  // namespace

void RegisterStartupScenes() {
    engine::SceneManager::Register("SignIn", [] { BuildStartupScreen(true); });
    engine::SceneManager::Register("SignOut", [] {
        // The screen is built first because the step needs the Initializer from this same scene.
        Initializer* initializer = BuildStartupScreen(false);
        auto* step = engine::SceneObject::Create("Sign Out")->AddComponent<SignOut>();
        step->initializer = initializer;
    });
}

}  // namespace content
