// The character sequence of the menus, as the editor would have laid it out: once the survival progress
// reaches its second level, a hint sends the player to the character section (the hint itself opens
// it), then a second hint asks for a stat level; buying one (or any other change of a stat) ends it.
#include "content/progression/ProgressionContent.h"
#include "content/ui/MenuLook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "tutorials/runners/DefaultTutorialManager.h"
#include "tutorials/runners/TutorialsMenuManager.h"
#include "tutorials/steps/BuyStatTutorial.h"
#include "tutorials/steps/OpenMenuTutorial.h"
#include "ui/UIAnimator.h"

namespace content {
namespace {

using engine::SceneObject;
using uikit::Place;

const engine::Color kHintBox = engine::Color::FromHex("#101823e8");
const engine::Color kHintEdge = engine::Color::FromHex("#e0a030");

// A step's hint: a box of text at the bottom of the section frame, shown while the step runs.
template <class Step>
Step* AddStep(SceneObject& root, const char* id, const char* textId, const char* english) {
    SceneObject& step = uikit::Element(root, id, Place::Fill())->Owner();
    const Place box{{0.5f, 0}, {0.5f, 0}, {0, 205}, {1100, 80}};
    uikit::Panel(step, "Edge", {box.anchorMin, box.anchorMax, box.position, box.size + glm::vec2(8)},
                 kHintEdge)
        ->raycastTarget = false;
    engine::Image* panel = uikit::Panel(step, "Box", box, kHintBox);
    engine::Label* text =
        menus::LocalText(panel->Owner(), "Text", Place::Fill(12), textId, english, 34, menus::kText);
    text->wrap = true;
    auto* tutorial = step.AddComponent<Step>();
    tutorial->id = id;
    tutorial->anim = menus::AddShowHide(step, false);
    return tutorial;
}

void BuildStatsTutorial(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    SceneObject& runnerObject = uikit::Element(root, "Runner", Place::Fill())->Owner();
    auto* runner = runnerObject.AddComponent<Utilities::Tutorial::DefaultTutorialManager>();

    auto* open = AddStep<Utilities::Tutorial::OpenMenuTutorial>(
        runnerObject, "open_character", "tutorial.open_character",
        "Stats make you stronger in survival: open Character");
    open->mapMenuId = "character";
    // The box is the step's button: pressing it opens the section too.
    engine::SceneObject& box = *open->Owner().FindChild("Box");
    open->btn = box.AddComponent<engine::Button>();
    auto* buy = AddStep<Utilities::Tutorial::BuyStatTutorial>(
        runnerObject, "buy_stat", "tutorial.buy_stat",
        "Open Stats and hold a stat's bar to buy its next level");
    buy->Owner().FindChild("Box")->GetComponent<engine::Image>()->raycastTarget = false;
    open->nextTutorial = buy;
    runner->tutorialsList = {open, buy};

    auto* menus = root.AddComponent<Utilities::Tutorial::TutorialsMenuManager>();
    menus->characterTutorial = runner;
}

}  // namespace

void RegisterStatsTutorial() {
    engine::Templates::Register(kStatsTutorial, BuildStatsTutorial);
}

}  // namespace content
