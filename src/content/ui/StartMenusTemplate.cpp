// The start menus of a match, as the editor would have laid them out: a selector over a story and a
// survival banner (each with its start button) on a canvas of its own above the match. The match's HUD
// holds them; the selector shows the one that fits the match manager, so a bounty match shows neither.
#include "content/ui/MenuLook.h"
#include "content/ui/MenuTemplates.h"
#include "content/ui/UiBuilder.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "ui/menus/StartGameMenuSelector.h"
#include "ui/menus/StoryStartMenu.h"
#include "ui/menus/SurvivalStartMenu.h"

namespace content::menus {

namespace {
using engine::SceneObject;
using namespace content::uikit;

// A banner at the top of the screen with a start button that starts the match at once (it also starts
// by itself half a second after it appears).
template <class Menu>
Menu* Banner(SceneObject& parent, const std::string& name, const std::string& id) {
    engine::Image* panel = Panel(parent, name, {{0.5f, 1}, {0.5f, 1}, {0, -150}, {900, 220}}, kPanel);
    auto* menu = AddMenu<Menu>(panel->Owner(), id, AddShowHide(panel->Owner(), true));
    engine::Button* start =
        LocalButton(panel->Owner(), "Start", {{1, 0.5f}, {1, 0.5f}, {-140, 0}, {220, 100}}, "start.play",
                    "Start", kAccent);
    engine::Ref<Menu> menuRef(menu);
    start->onClick.AddPersistentListener([menuRef] {
        if (menuRef) menuRef->HandleStartClick();
    });
    return menu;
}

void BuildStartMenus(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 15;
    root.AddComponent<engine::RectTransform>();

    auto* story = Banner<StoryStartMenu>(root, "Story Start", "story_start");
    SceneObject& storyPanel = story->Owner();
    story->chapterTxt = Localize(*Text(storyPanel, "Chapter", {{0, 0.5f}, {0, 0.5f}, {320, 45}, {560, 60}},
                                       "", 30, kText, engine::Label::Alignment::MiddleLeft),
                                 "start.story.chapter");
    story->lvlTxt = Localize(*Text(storyPanel, "Level", {{0, 0.5f}, {0, 0.5f}, {320, -30}, {560, 80}}, "", 46,
                                   kText, engine::Label::Alignment::MiddleLeft),
                             "start.story.level");
    auto* survival = Banner<SurvivalStartMenu>(root, "Survival Start", "survival_start");
    LocalText(survival->Owner(), "Title", {{0, 0.5f}, {0, 0.5f}, {320, 0}, {560, 100}},
              "start.survival.title", "Survival", 52, kText, engine::Label::Alignment::MiddleLeft);

    auto* selector = root.AddComponent<StartGameMenuSelector>();
    selector->story = &storyPanel;
    selector->survival = &survival->Owner();
}
}  // namespace

void RegisterStartMenusTemplate() {
    engine::Templates::Register(kStartMenusTemplate, BuildStartMenus);
}

}  // namespace content::menus
