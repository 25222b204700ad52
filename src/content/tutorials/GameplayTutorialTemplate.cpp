// The in-match tutorial as the editor would have laid it out: a runner over four steps, each with a
// hint that names what to do and a light over the part of the screen to touch. Tap control hops up,
// then down; swipe control swipes; both then shoot. The step "move" (either hop, the step a tutorial
// match starts directly) reads by the control the player chose when the match is built.
#include "combat/input/TouchMovementType.h"
#include "content/tutorials/TutorialsContent.h"
#include "content/ui/MenuLook.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "tutorials/runners/TutorialGameplayManager.h"
#include "tutorials/steps/MovementTutorial.h"
#include "tutorials/steps/ShootTutorial.h"
#include "ui/UIAnimator.h"

namespace content {
namespace {

using engine::SceneObject;
using menus::AddShowHide;
using menus::LocalText;
using uikit::Panel;
using uikit::Place;

const engine::Color kZone = engine::Color::FromHex("#e0a03038");
const engine::Color kHintBox = engine::Color::FromHex("#101823d8");

struct Hint {
    const char* textId;
    const char* english;
    Place zone;  // the part of the screen to touch
};

// The left third moves (its upper half hops up, its lower half down in tap control); the rest shoots.
const Place kMoveArea{{0, 0}, {1.0f / 3, 1}, {0, 0}, {0, 0}};
const Place kUpArea{{0, 0.5f}, {1.0f / 3, 1}, {0, 0}, {0, 0}};
const Place kDownArea{{0, 0}, {1.0f / 3, 0.5f}, {0, 0}, {0, 0}};
const Place kShootArea{{1.0f / 3, 0}, {1, 1}, {0, 0}, {0, 0}};

// A step's hint: the lit zone and a box of text at the top, shown while the step runs. Nothing of it
// takes a touch, so the touches reach the match input beneath.
template <class Step>
Step* AddStep(SceneObject& root, const std::string& id, const Hint& hint) {
    SceneObject& step = uikit::Element(root, id, Place::Fill())->Owner();
    Panel(step, "Zone", hint.zone, kZone)->raycastTarget = false;
    engine::Image* box = Panel(step, "Box", {{0.5f, 1}, {0.5f, 1}, {0, -150}, {980, 110}}, kHintBox);
    box->raycastTarget = false;
    engine::Label* text =
        LocalText(box->Owner(), "Text", Place::Fill(16), hint.textId, hint.english, 40, menus::kText);
    text->wrap = true;
    auto* tutorial = step.AddComponent<Step>();
    tutorial->id = id;
    tutorial->anim = AddShowHide(step, false);
    return tutorial;
}

void BuildGameplayTutorial(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 11;  // over the match HUD
    root.AddComponent<engine::RectTransform>();
    auto* runner = root.AddComponent<Utilities::Tutorial::TutorialGameplayManager>();

    using Utilities::Tutorial::MovementTutorial;
    auto* up = AddStep<MovementTutorial>(
        root, "move_up", {"tutorial.move.tap_up", "Tap the top of the left side to hop up", kUpArea});
    up->completeOnDown = false;
    auto* down = AddStep<MovementTutorial>(
        root, "move_down",
        {"tutorial.move.tap_down", "Tap the bottom of the left side to hop down", kDownArea});
    down->completeOnUp = false;
    const bool tap = UserInfo::TouchMovementType() == TouchMovementType::Tap;
    auto* move = AddStep<MovementTutorial>(
        root, "move",
        tap ? Hint{"tutorial.move.tap", "Tap the top or the bottom of the left side to hop", kMoveArea}
            : Hint{"tutorial.move.swipe", "Swipe up or down on the left side to hop", kMoveArea});
    auto* shoot = AddStep<Utilities::Tutorial::ShootTutorial>(
        root, "shoot", {"tutorial.shoot", "Tap the enemy's side to shoot where you tap", kShootArea});

    up->nextTutorial = down;
    down->nextTutorial = shoot;
    move->nextTutorial = shoot;
    runner->m_tapUpTutorial = up;
    runner->m_tapDownTutorial = down;
    runner->m_swipeTutorial = move;
    runner->m_shootTutorial = shoot;
    runner->tutorialsList = {up, down, move, shoot};
}

}  // namespace

void RegisterTutorialsContent() {
    engine::Templates::Register(kGameplayTutorialTemplate, BuildGameplayTutorial);
}

}  // namespace content
