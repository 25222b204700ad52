// The story result screen: the won or lost banner over the level's objectives, the bar of the share
// completed, and the way on (the next level after a win, another try after a loss).
#include "content/match/StoryContent.h"
#include "content/ui/MenuLook.h"
#include "match/results/FinishGameScreenSelector.h"
#include "match/results/FinishGameStory.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

const Color kWin = Color::FromHex("#3f9d5a");
const Color kLoss = Color::FromHex("#b8463a");

// Stretches the band across the full width of its parent through the anchors, so only the height
// of 170 is fixed: with a centred pivot it covers 65 to 235 below the top edge. The win and loss
// banners share this rectangle, so the caller needs the returned object to show one and keep the
// other off.
SceneObject& Banner(SceneObject& parent, const std::string& name, const std::string& id,
                    const std::string& english, Color color) {
    engine::Image* band = Panel(parent, name, {{0, 1}, {1, 1}, {0, -150}, {0, 170}}, color.WithAlpha(0.9f));
    // The band is decoration and must not take pointer hits.
    band->raycastTarget = false;
    LocalText(band->Owner(), "Title", Place::Fill(), id, english, 110, kText)->bold = true;
    return band->Owner();
}

// The screen sits in its own holder, which the selector switches on for story matches.
void BuildStoryResult(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 18;
    root.AddComponent<engine::RectTransform>();
    // FinishGameStory and all its visuals live under this child, while the selector is added to
    // the root. Switching the holder off therefore leaves the selector's own object untouched.
    SceneObject& holder = Element(root, "Story", Place::Fill())->Owner();
    engine::Image* shade = Panel(holder, "Shade", Place::Fill(), Color{0.02f, 0.04f, 0.07f, 0.75f});
    auto* screen = holder.AddComponent<FinishGameStory>();
    screen->menuId = screen->menuName = "result.story";
    // The animator sits on the shade, and the banners, rows, bar and buttons are built as its
    // children, so the page shows and hides as one.
    screen->animator = AddShowHide(shade->Owner(), false);
    SceneObject& page = shade->Owner();
    screen->completedContainer =
        &Banner(page, "Completed", "result.story.completed", "LEVEL COMPLETED", kWin);
    screen->failedContainer = &Banner(page, "Failed", "result.story.failed", "LEVEL FAILED", kLoss);

    LocalText(page, "Objectives Title", {{0.5f, 1}, {0.5f, 1}, {0, -300}, {1000, 60}},
              "result.story.objectives", "Objectives", 40, kMuted);
    // Covers 330 to 650 below the top, between the heading and the bar. Four rows of 70 with gaps
    // of 10 need 310 of the 320 available; a fifth would need 390 and run over the bar.
    SceneObject& rows = Element(page, "Objectives", {{0.5f, 1}, {0.5f, 1}, {0, -490}, {1000, 320}})->Owner();
    auto* layout = rows.AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    screen->objectivesContainer = &rows;
    screen->alreadyCompletedObjectiveUITemplate = engine::Template(kObjectiveRow);
    screen->newObjectivesUITemplate = engine::Template(kNewObjectiveRow);
    screen->levelProgress =
        ObjectivesBar(page, "Level Progress", {{0.5f, 1}, {0.5f, 1}, {0, -685}, {1000, 30}});

    // Retry and Continue have the same rectangle, so the two must not be visible together. A
    // change to the place of one belongs in the other too.
    screen->retryButton = LocalButton(page, "Retry", {{0.5f, 0}, {0.5f, 0}, {0, 100}, {420, 110}},
                                      "result.story.retry", "Try again", kButton, 44);
    screen->continueButton = LocalButton(page, "Continue", {{0.5f, 0}, {0.5f, 0}, {0, 100}, {420, 110}},
                                         "result.story.continue", "Next level", kAccent, 44);

    auto* selector = root.AddComponent<FinishGameScreenSelector>();
    selector->Story = screen;
}

}  // namespace

void RegisterStoryResultTemplates() {
    engine::Templates::Register(kStoryResultScreen, BuildStoryResult);
}

}  // namespace content
