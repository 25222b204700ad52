// The survival map as the editor would have laid it out: the world buttons over a horizontal scroll of
// sections, each a row of numbered level nodes (the first with the section's restart), the restart
// dialog, and the play button with the current level's number. It is the body of the menu scene's
// "survival" section.
#include <fmt/format.h>

#include "content/meta/SurvivalContent.h"
#include "content/meta/SurvivalDialog.h"
#include "content/ui/MenuLook.h"
#include "content/ui/MenuTemplates.h"
#include "content/ui/UiBuilder.h"
#include "match/levels/LevelInfo.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuBase.h"
#include "ui/survival/LevelUIText.h"
#include "ui/survival/WorldLevelUI.h"
#include "ui/survival/WorldSectionUI.h"
#include "ui/survival/WorldSelectorUI.h"
#include "ui/survival/WorldSelectorUIManager.h"
#include "ui/survival/WorldUI.h"
#include "ui/widgets/SyncedText.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;

// These names join the registrations at the end of the file to the lookups in BuildSection and
// BuildMapBody, so both sides must use the same constant.
constexpr const char* kWorldButton = "Survival World Button";
constexpr const char* kSection = "Survival Map Section";
constexpr const char* kLevelNode = "Survival Map Level";
constexpr float kNode = 150;    // a level node's width
constexpr float kSpacer = 120;  // the room before the first and after the last section
const Color kRed = Color::FromHex("#8a3f4a");
const Color kCurrent = Color::FromHex("#e0a030");

// Children keep the size their own template gives them, because the layout neither controls nor
// stretches them. Anything put in such a row must therefore set its own width. The row is returned
// so that a caller can change the alignment.
engine::HorizontalLayoutGroup* Row(SceneObject& o, float spacing) {
    auto* row = o.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetChildControl(false, false);
    row->SetChildForceExpand(false, false);
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    return row;
}

// The states are stacked panels, each with its own animator, and WorldSelectorUI gets the
// animators to switch between them. Only the locked look is created with true, so a new button
// starts out as locked.
void BuildWorldButton(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({260, 84});
    auto* ui = root.AddComponent<WorldSelectorUI>();
    engine::Image* unlocked = Panel(root, "Unlocked", Place::Fill(), menus::kButton);
    engine::Image* selected = Panel(root, "Selected", Place::Fill(), kRed);
    engine::Image* locked = Panel(root, "Locked", Place::Fill(), Color::FromHex("#1a222c"));
    ui->m_unlockedAnim = menus::AddShowHide(unlocked->Owner(), false);
    ui->m_selectedAnim = menus::AddShowHide(selected->Owner(), false);
    ui->m_lockedAnim = menus::AddShowHide(locked->Owner(), true);
    engine::Label* name = Text(root, "Name", Place::Fill(), "World", 34, menus::kText);
    // The text is taken out of hit tests so that it does not catch presses meant for the button
    // beneath it.
    name->raycastTarget = false;
    auto* synced = name->Owner().AddComponent<SyncedText>();
    synced->texts.emplace_back(name);
    ui->m_text = synced;
    // The marker is stretched along the bottom edge: 260 - 24 = 236 wide, 8 high and centred 5
    // above the edge.
    engine::Image* marker = Panel(root, "Current", {{0, 0}, {1, 0}, {0, 5}, {-24, 8}}, kCurrent);
    marker->raycastTarget = false;
    ui->m_currentAnim = menus::AddShowHide(marker->Owner(), false);
    ui->button = root.AddComponent<engine::Button>();
}

void BuildLevelNode(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({kNode, 300});
    auto* node = root.AddComponent<WorldLevelUI>();
    // The path strip is exactly as wide as the node, and a section's row has no spacing, so the
    // strips of neighbouring nodes meet in one unbroken line. A change to either one opens gaps in
    // the path.
    Panel(root, "Path", Place::Centre({kNode, 10}, {0, -20}), menus::kPanelLight)->raycastTarget = false;
    Panel(root, "Node", Place::Centre({96, 96}, {0, -20}), menus::kButton)->raycastTarget = false;
    // At 112 against the node's 96, this leaves a rim of 8 on each side of the node.
    engine::Image* current = Panel(root, "Current", Place::Centre({112, 112}, {0, -20}), kCurrent);
    current->raycastTarget = false;
    node->m_isCurrentAnimator = menus::AddShowHide(current->Owner(), false);
    node->m_levelText = Text(root, "Number", Place::Centre({96, 96}, {0, -20}), "1", 40, menus::kText);
    node->m_levelText->raycastTarget = false;
    engine::Image* locked =
        Panel(root, "Locked", Place::Centre({96, 96}, {0, -20}), Color{0.05f, 0.07f, 0.1f, 0.7f});
    locked->raycastTarget = false;
    node->m_lockedAnimator = menus::AddShowHide(locked->Owner(), false);
    // A section's first node: a flag over it, and the restart offered once the section is passed.
    SceneObject& start = Element(root, "Section Start", Place::Fill())->Owner();
    Panel(start, "Flag", Place::Centre({8, 70}, {-40, 60}), kRed)->raycastTarget = false;
    // Every node carries the flag and the restart, first in its section or not. WorldLevelUI gets
    // the flag's container and the restart's animator separately, so the flag can show while the
    // restart stays hidden.
    node->m_startOfSetionContainer = &start;
    SceneObject& restart = Element(root, "Restart", Place::Centre({140, 64}, {0, 100}))->Owner();
    node->m_startOfSectionAnimator = menus::AddShowHide(restart, false);
    engine::Button* button = menus::LocalButton(restart, "Restart Button", Place::Fill(),
                                                "survival.map.restart", "Restart", kRed, 26);
    node->m_restartSectionButtons.emplace_back(button);
}

void BuildSection(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    auto* section = root.AddComponent<WorldSectionUI>();
    section->m_levelUI = engine::Template(kLevelNode);
    // The section is its own container: level nodes become direct children of the root, where the
    // row layout added next places them.
    section->m_container = rt;
    Row(root, 0);
    // Sized by its nodes as they come.
    rt->SetSizeDelta({0, 300});
}

void BuildMapBody(SceneObject& root) {
    auto* area = root.AddComponent<engine::RectTransform>();
    area->SetAnchors({0, 0}, {1, 1});
    // Takes 170 off the top and leaves the bottom edge where it was: the height shrinks by 170 and
    // the centre moves down by 85. The restart dialog's place (85 up, 170 taller) undoes this, so
    // its dimming covers the parent's full height. Change the two together.
    area->SetSizeDelta({0, -170});
    area->SetAnchoredPosition({0, -85});
    // The menu is looked up once, while the body is built, so the body must be created under an
    // object that already has its MenuBase. Otherwise m_menu stays null.
    MenuBase* menu = root.Parent() ? root.Parent()->GetComponent<MenuBase>() : nullptr;

    // The world buttons.
    engine::RectTransform* row = Element(root, "Worlds", {{0.5f, 1}, {0.5f, 1}, {0, -50}, {1200, 90}});
    auto* rowLayout = Row(row->Owner(), 20);
    rowLayout->SetChildAlignment(engine::TextAnchor::MiddleCenter);

    // The map: a scroll of the sections between two spacers.
    engine::RectTransform* mapArea = Element(root, "Map", {{0, 0}, {1, 1}, {0, 10}, {-80, -260}});
    SceneObject& view = mapArea->Owner();
    view.AddComponent<engine::RectClip>();
    Panel(view, "Ground", Place::Fill(), Color{0.1f, 0.15f, 0.2f, 0.6f});
    // Anchor and pivot are both at the left middle, so the content grows to the right from a fixed
    // left edge when its width changes from 0.
    engine::RectTransform* content =
        Element(view, "Content", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 300}, {0, 0.5f}});
    Row(content->Owner(), 0);
    auto* scroll = view.AddComponent<engine::ScrollView>();
    scroll->content = content;
    scroll->vertical = false;
    // Both spacers exist before there is a section, so WorldUI gets a reference to each and can
    // tell them from the sections in the same row.
    engine::RectTransform* first = Element(content->Owner(), "Start Space", Place::Centre({kSpacer, 10}));
    engine::RectTransform* last = Element(content->Owner(), "End Space", Place::Centre({kSpacer, 10}));
    engine::Label* loading =
        menus::LocalText(view, "Loading", Place::Centre({600, 80}), "survival.map.loading",
                         "Drawing the map\u2026", 36, menus::kMuted);

    auto* map = view.AddComponent<WorldUI>();
    map->m_sectionUI = engine::Template(kSection);
    // The object that receives the sections is also the one the scroll moves, so m_Container and
    // m_content must stay the same here.
    map->m_Container = content;
    map->m_loaderAnimator = menus::AddShowHide(loading->Owner(), false);
    map->m_initialEmpty = first;
    map->m_endEmpty = last;
    map->m_scroll = scroll;
    map->m_content = content;
    map->m_menu = menu;
    // A level that fails to load is logged and m_level keeps its initial value. Catching the error
    // here lets the rest of the screen be built.
    try {
        map->m_level = engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Survival");
    } catch (const engine::AssetError& e) {
        engine::Log::Error(e.what());
    }

    // The selector and the map refer to each other, so the links are set once both components
    // exist.
    auto* worlds = row->Owner().AddComponent<WorldSelectorUIManager>();
    worlds->m_worldSelector = engine::Template(kWorldButton);
    worlds->m_container = row;
    worlds->m_worldUI = map;
    map->worldSelectorManager = worlds;

    // Play: the current level, whose number the button shows.
    engine::Button* play = menus::LocalButton(root, "Play Level", {{1, 0}, {1, 0}, {-260, 70}, {420, 110}},
                                              "survival.map.play", "PLAY LEVEL", menus::kAccent, 40);
    // Fetched before the number is added below, while the title is the button's only label to
    // find.
    engine::Label* title = play->Owner().GetComponentInChildren<engine::Label>();
    title->color = Color::FromHex("#1a1206");
    // The title keeps to the left of the number.
    auto* titleRect = title->Owner().GetComponent<engine::RectTransform>();
    // With 100 taken off its right side, the title has 320 of the button's 420. The number, 80
    // wide and centred 50 from the right edge, fits in the freed part.
    titleRect->SetSizeDelta({-100, 0});
    titleRect->SetAnchoredPosition({-50, 0});
    engine::Label* number = Text(play->Owner(), "Level", {{1, 0.5f}, {1, 0.5f}, {-50, 0}, {80, 80}}, "1", 44,
                                 Color::FromHex("#1a1206"));
    number->raycastTarget = false;
    number->Owner().AddComponent<LevelUIText>()->text = number;
    map->m_playButton = play;

    // The restart dialog, a child of this section in the menus' graph.
    ConfirmationMenu* dialog = SurvivalDialog(
        root, "Restart Dialog", {{0, 0}, {1, 1}, {0, 85}, {0, 170}},
        fmt::format("{}/restart", kSurvivalMapMenu), {"survival.map.restart.title", "Restart this section?"},
        {"survival.map.restart.text",
         "You play it again from its first level (level {MAP_LEVEL} of all worlds) and get "
         "${MAP_MONEY} back for the levels you give up."},
        {"menu.back", "Back"}, {"survival.map.restart.confirm", "Play again"}, kRed);
    // Only the dialog's id goes through fmt, giving "survival/restart". The text is passed on with
    // {MAP_LEVEL} and {MAP_MONEY} still in it, to be filled in later.
    map->m_confirmationDialogue = dialog;
}

}  // namespace

// The builders look up each other's templates by name when they run, so all four must be
// registered before the map is first created. The body's name has to be the menu's section prefix
// followed by the section id.
void RegisterSurvivalMapTemplates() {
    engine::Templates::Register(kWorldButton, BuildWorldButton);
    engine::Templates::Register(kLevelNode, BuildLevelNode);
    engine::Templates::Register(kSection, BuildSection);
    engine::Templates::Register(std::string(menus::kSectionBodyPrefix) + kSurvivalMapMenu, BuildMapBody);
}

}  // namespace content
