// The story selectors: a row of chapter buttons over the selected chapter's numbered level buttons, and
// the rows of a level's objectives with their check marks.
#include "content/match/StoryContent.h"
#include "content/ui/MenuLook.h"
#include "match/objectives/ObjectiveUI.h"
#include "platform/core/Templates.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"
#include "ui/story/ChapterSelectorUI.h"
#include "ui/story/LevelSelectorUI.h"
#include "ui/story/LevelSelectorUIManager.h"
#include "ui/tabs/TemporaryPanel.h"
#include "ui/tabs/TemporaryPanelSwitcherManager.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

const Color kTrack = Color::FromHex("#0e151d");
const Color kDone = Color::FromHex("#5fc46a");
const Color kShade{0.05f, 0.07f, 0.1f, 0.6f};

// A thin frame around a button, shown while it is selected.
UIAnimator* SelectedFrame(SceneObject& root) {
    // The negative inset makes the frame larger than the button by 8 on every side: 300 x 130
    // becomes 316 x 146. The edges are 8 thick and centred on that border, so they cover the band
    // from 4 to 12 outside the button and leave its face clear.
    SceneObject& frame = Element(root, "Selected", Place::Fill(-8))->Owner();
    // Top, bottom, left and right in turn. Each edge is anchored along one side with a size of 0
    // in that direction, so it follows the button's size, and 8 across it.
    for (const Place& edge : {Place{{0, 1}, {1, 1}, {0, 0}, {0, 8}}, Place{{0, 0}, {1, 0}, {0, 0}, {0, 8}},
                              Place{{0, 0}, {0, 1}, {0, 0}, {8, 0}}, Place{{1, 0}, {1, 1}, {0, 0}, {8, 0}}})
        Panel(frame, "Edge", edge, kAccent)->raycastTarget = false;
    return AddShowHide(frame, false);
}

// Covers the button without taking pointer hits on its panel, so it does not itself block a click
// on a locked button; any refusal has to come from the selector component that owns the animator.
// The text size is a parameter because the level button is narrower than the chapter button.
UIAnimator* LockedShade(SceneObject& root, float glyphSize) {
    engine::Image* shade = Panel(root, "Locked", Place::Fill(), kShade);
    shade->raycastTarget = false;
    Text(shade->Owner(), "Lock", Place::Fill(), "LOCKED", glyphSize, kMuted)->bold = true;
    return AddShowHide(shade->Owner(), false);
}

// 300 x 130: the chapter's icon.
void BuildChapterButton(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({300, 130});
    auto* button = root.AddComponent<ChapterSelectorUI>();
    engine::Image* face = Panel(root, "Face", Place::Fill(), kButton);
    // The button component goes on the face and not on the root, since the face is the image that
    // takes the pointer. The icon and the frame's edges laid over it have their raycast target off
    // for that reason.
    button->selectButton = face->Owner().AddComponent<engine::Button>();
    engine::Image* icon = Panel(root, "Icon", Place::Fill(18), kPanelLight);
    icon->raycastTarget = false;
    button->chapterIcon = icon;
    // The frame and the shade are created after the face and icon so that they lie on top of them.
    // Keep this order when adding children.
    button->selectedAnim = SelectedFrame(root);
    button->lockedAnim = LockedShade(root, 26);
}

// 170 x 190: the level's number and the bar of its completed objectives.
void BuildLevelButton(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({170, 190});
    auto* button = root.AddComponent<LevelSelectorUI>();
    engine::Image* face = Panel(root, "Face", Place::Fill(), kButton);
    button->selectButton = face->Owner().AddComponent<engine::Button>();
    // The offset of 22 and the height reduced by 44 lift the number clear of the bar: in a button
    // 190 high it spans 44 to 190 from the bottom, while the bar below spans 15 to 37.
    button->lvlText = Text(root, "Number", {{0, 0}, {1, 1}, {0, 22}, {0, -44}}, "1", 80, kText);
    button->lvlText->bold = true;
    button->progressUI = ObjectivesBar(root, "Objectives", {{0, 0}, {1, 0}, {0, 26}, {-30, 22}});
    button->selectedAnim = SelectedFrame(root);
    button->lockedAnim = LockedShade(root, 24);
}

// Fills its parent: the chapter's name, the chapter buttons, then two panels that take turns holding
// the chapter's level buttons.
void BuildLevelSelector(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the selector follow its parent's
    // size.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Panel(root, "Backdrop", Place::Fill(), kBackground)->raycastTarget = false;
    engine::Label* title = Text(root, "Title", {{0, 1}, {1, 1}, {0, -90}, {-160, 90}}, "", 60, kText);
    title->bold = true;
    // The strip is 130 high, the same as a chapter button, and leaves 80 free at either side. It
    // ends 305 below the top, which the place of the levels area further down relies on.
    SceneObject& chapters = Element(root, "Chapters", {{0, 1}, {1, 1}, {0, -240}, {-160, 130}})->Owner();
    auto* row = chapters.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(30);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The layout only positions the buttons, which keep the 300 x 130 they set themselves. Three
    // of them with gaps of 30 take 960.
    row->SetChildControl(false, false);
    row->SetChildForceExpand(false, false);

    auto* selector = root.AddComponent<LevelSelectorUIManager>();
    // The label starts empty, and the manager gets the result of Localize instead of the label
    // itself, so the chapter's name goes through localization.
    selector->title = Localize(*title, "");
    selector->chaptersContainer = &chapters;
    selector->chapterSelectorTemplate = engine::Template(kStoryChapterButton);
    selector->levelSelectorTemplate = engine::Template(kStoryLevelButton);

    // The offset of -190 and the height reduced by 420 leave 20 free at the bottom and 400 at the
    // top, 95 below the chapter buttons.
    SceneObject& levels = Element(root, "Levels", {{0, 0}, {1, 1}, {0, -190}, {-160, -420}})->Owner();
    auto* switcher = levels.AddComponent<TemporaryPanelSwitcherManager>();
    // Both panels fill the same area, so one can leave with the old chapter's buttons while the
    // other comes in with the new ones. The animator is on the panel and the buttons go into a
    // separate child, which lets the content be replaced without touching the panel's own
    // components.
    for (const char* name : {"Panel A", "Panel B"}) {
        SceneObject& panelObject = Element(levels, name, Place::Fill())->Owner();
        auto* panel = panelObject.AddComponent<TemporaryPanel>();
        panel->m_anim = AddShowHide(panelObject, false);
        SceneObject& grid = Element(panelObject, "Content", Place::Fill())->Owner();
        auto* layout = grid.AddComponent<engine::GridLayoutGroup>();
        // Must match the size set in BuildLevelButton. On a parent 1920 wide the grid has 1760,
        // which fits eight columns (8 x 170 + 7 x 36 = 1612); a ninth would need 1818.
        layout->SetCellSize({170, 190});
        layout->SetSpacing({36, 36});
        layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
        panel->m_contentContainer = &grid;
        switcher->Panels.emplace_back(panel);
    }
    selector->PanelSwitcher = switcher;
}

// 1000 x 70: a check box and the objective's text; `fresh` marks an objective completed just now.
void BuildObjectiveRow(SceneObject& root, bool fresh) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 70});
    auto* row = root.AddComponent<ObjectiveUI>();
    Panel(root, "Background", Place::Fill(), fresh ? Color::FromHex("#2c3f2a") : kPanelLight)->raycastTarget =
        false;
    engine::Image* box = Panel(root, "Box", {{0, 0.5f}, {0, 0.5f}, {50, 0}, {48, 48}}, kTrack);
    box->raycastTarget = false;
    engine::Image* check = Panel(box->Owner(), "Check", Place::Fill(8), kDone);
    check->raycastTarget = false;
    row->checkMarkAnimator = AddShowHide(check->Owner(), false);
    // Starts 120 from the left, past the check box that ends at 74, and stops 20 short of the
    // right edge.
    row->text = Text(root, "Text", {{0, 0}, {1, 1}, {50, 0}, {-140, 0}}, "", 32, kText,
                     engine::Label::Alignment::MiddleLeft);
    if (fresh)
        Text(root, "New", {{1, 0.5f}, {1, 0.5f}, {-70, 0}, {120, 50}}, "NEW", 28, kAccent)->bold = true;
}

}  // namespace

// The fill is a child of the track, inset by 3 so that a dark rim stays visible: a bar 30 high has
// a fill 24 high. The returned component belongs to the track's object, not to the caller.
BarUI* ObjectivesBar(SceneObject& parent, const std::string& name, const Place& place) {
    engine::Image* track = Panel(parent, name, place, kTrack);
    engine::Image* fill = Panel(track->Owner(), "Fill", Place::Fill(3), kDone);
    // The fill method below only has an effect on an image of the Filled type.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* bar = track->Owner().AddComponent<BarUI>();
    bar->bar = fill;
    bar->background = track;
    // With a maximum of 1 the bar works in shares: two objectives of four are 0.5.
    bar->max = 1.0f;
    return bar;
}

// Registers the result, manager and pause templates as well, so one call covers the story. The
// result screen and the objectives list refer to the row templates registered here by name.
void RegisterStoryTemplates() {
    engine::Templates::Register(kStoryChapterButton, BuildChapterButton);
    engine::Templates::Register(kStoryLevelButton, BuildLevelButton);
    engine::Templates::Register(kStoryLevelSelector, BuildLevelSelector);
    // A builder receives only the root object, so the lambdas fix the `fresh` flag for each of the
    // two names.
    engine::Templates::Register(kObjectiveRow, [](SceneObject& root) { BuildObjectiveRow(root, false); });
    engine::Templates::Register(kNewObjectiveRow, [](SceneObject& root) { BuildObjectiveRow(root, true); });
    RegisterStoryResultTemplates();
    RegisterStoryManagerTemplates();
    RegisterStoryPauseTemplates();
}

}  // namespace content
