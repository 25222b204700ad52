/*
 * Builds the whole menu scene in one pass and registers that pass as a template. The backdrop
 * fills the canvas, while the main menu, sections, bars and windows go under a safe area in
 * drawing order. Content from other modules is mostly instantiated by template name and skipped
 * when no such template exists. Afterwards the finished objects are collected into a navigation
 * graph, and the tutorials receive pointers to the buttons and screens they need. The section
 * table ties it together: its order fixes the sections, the tabs and the graph's node numbers.
 */
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "app/audio/ButtonAudio.h"
#include "content/meta/AchievementsContent.h"
#include "content/tutorials/TutorialsContent.h"
#include "content/ui/MenuLook.h"
#include "content/ui/MenuTemplates.h"
#include "match/levels/LevelInfo.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "ui/InputManager.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"
#include "ui/WindowMenu.h"
#include "ui/bounty/BountyWorldsUIManager.h"
#include "ui/layout/CanvasSafeZone.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/MenuTabUI.h"
#include "ui/shops/skills/SkillsUI.h"

// The menu scene: a canvas over the "Game" scene holding the main menu, the bars around it, the section
// frames, the settings window and the account window.
namespace content::menus {

namespace {
using namespace content::uikit;
using engine::Color;

constexpr const char* kGameModeLevel = "Data/Levels/Bounty";
// Bar heights in units of the 1920 by 1080 reference resolution. The menus between the bars derive
// their size and offset from them, so changing one here moves everything together.
constexpr float kTopBar = 120;
constexpr float kBottomBar = 150;

// The id serves as menu id, as the ending of the body template's name and as part of the graph
// node's name, so it must be unique. The English title also names the section's object and its
// tab.
struct SectionSpec {
    const char* id;
    const char* textId;
    const char* english;
    Color color;
};
// Kept apart from the table because the main menu's tile uses it too. It stands above the table so
// that it is initialized first.
const Color kAchievementsColor = Color::FromHex("#8a7a2f");
// The order matters: code below picks sections 0 to 5 by position, and entry i becomes graph node
// i + 1. Add new entries after the collection, and before the achievements, or recheck those
// indices.
const SectionSpec kSectionSpecs[] = {
    {"map", "menu.section.map", "Map", Color::FromHex("#3f7a5a")},
    {"weapons", "menu.section.weapons", "Weapons", Color::FromHex("#7a4a3f")},
    {"character", "menu.section.character", "Character", Color::FromHex("#4a5a8a")},
    {"shop", "menu.section.shop", "Shop", Color::FromHex("#8a6a2f")},
    {"skins", "menu.section.skins", "Skins", Color::FromHex("#6a4a8a")},
    {"collection", "menu.section.collection", "Collection", Color::FromHex("#2f6a7a")},
    {"survival", "menu.section.survival", "Survival", Color::FromHex("#8a3f4a")},
    {"achievements", "menu.section.achievements", "Achievements", kAchievementsColor},
};
// Opened from its tile on the main menu, not from the section bar.
constexpr const char* kAchievementsSection = "achievements";

// Decoration behind the menus: the night sky over the arena's hills. It covers the whole screen, so it
// hides while a match is played (the arena is drawn under the menu canvas).
UIAnimator* BuildBackdrop(engine::SceneObject& canvas) {
    engine::SceneObject& root = Element(canvas, "Backdrop", Place::Fill())->Owner();
    UIAnimator* animator = AddShowHide(root, true);
    // Each layer built here gives up raycasts, since the backdrop is scenery and must not take
    // touches.
    Panel(root, "Sky", Place::Fill(), kBackground)->raycastTarget = false;
    Panel(root, "Glow", {{0, 0}, {1, 0.55f}, {0, 0}, {0, 0}}, Color::FromHex("#15222f"))->raycastTarget =
        false;
    Panel(root, "Hills Far", {{0, 0}, {1, 0.3f}, {0, 0}, {0, 0}}, Color::FromHex("#17293a"))->raycastTarget =
        false;
    Panel(root, "Hills Near", {{0, 0}, {1, 0.17f}, {0, 0}, {0, 0}}, Color::FromHex("#1c3346"))
        ->raycastTarget = false;
    // The current world's art over the plain night, changed behind its cover.
    if (engine::Templates::Exists("World Art")) engine::Templates::Instantiate("World Art", &root);
    return animator;
}

// A frame for a section that comes with a later version: its title and the way back.
MenuBase* BuildSection(engine::SceneObject& area, const SectionSpec& spec) {
    // The frame fits between the bars with a margin. On a parent 1080 high it is 1080 - 120 - 150
    // - 40 = 770 high, and it sits (150 - 120) / 2 = 15 above the middle because the bottom bar is
    // the taller one.
    engine::SceneObject& o =
        Element(area, std::string("Section ") + spec.english,
                {{0, 0}, {1, 1}, {0, (kBottomBar - kTopBar) / 2}, {-80, -kTopBar - kBottomBar - 40}})
            ->Owner();
    // Sections start hidden; the main menu is the one menu built here as shown.
    auto* menu = AddMenu<MenuBase>(o, spec.id, AddShowHide(o, false));
    Panel(o, "Card", Place::Fill(), kPanel);
    Panel(o, "Stripe", {{0, 1}, {1, 1}, {0, -6}, {0, 12}}, spec.color);
    LocalText(o, "Title", {{0, 1}, {1, 1}, {0, -90}, {-200, 100}}, spec.textId, spec.english, 64);
    // A module fills a section by registering a template under the prefix plus the section's id.
    // Otherwise the placeholder named "Later" appears, and that name is searched for further down
    // when the sticker album replaces it.
    const std::string body = std::string(kSectionBodyPrefix) + spec.id;
    if (engine::Templates::Exists(body)) {
        engine::Templates::Instantiate(body, &o);
    } else {
        LocalText(o, "Later", Place::Centre({1200, 80}, {0, 20}), "menu.section.later",
                  "This part of the game opens in a coming version.", 34, kMuted);
    }
    engine::Button* back =
        LocalButton(o, "Back", {{0, 1}, {0, 1}, {150, -90}, {220, 80}}, "menu.back", "Back", kButton);
    // The listener keeps a Ref and tests it at click time, so a click after the menu is gone does
    // nothing. The other button listeners here follow the same pattern.
    engine::Ref<MenuBase> ref(menu);
    back->onClick.AddPersistentListener([ref] {
        if (ref) ref->ManagePrevious();
    });
    menu->defaultUIElement = back;
    return menu;
}

// A window over the menu, closed by its button or Escape.
WindowMenu* BuildWindow(engine::SceneObject& area, const char* id, const char* titleId, const char* title,
                        glm::vec2 size, engine::SceneObject*& body) {
    // The dim panel covers the whole area and stays a raycast target, so touches beside the frame
    // don't reach the menu under the window.
    engine::Image* dim = Panel(area, std::string("Window ") + id, Place::Fill(), Color{0, 0, 0, 0.6f});
    engine::Image* frame = Panel(dim->Owner(), "Frame", Place::Centre(size), kPanel);
    // The menu sits on the dim panel, so the fade takes in everything, while the zoom from 0.9
    // moves just the frame.
    auto* window =
        AddMenu<WindowMenu>(dim->Owner(), id, AddShowHide(dim->Owner(), false, frame->Rect(), 0.9f));
    LocalText(frame->Owner(), "Title", {{0, 1}, {1, 1}, {0, -60}, {-120, 80}}, titleId, title, 48);
    engine::Button* close =
        TextButton(frame->Owner(), "Close", {{1, 1}, {1, 1}, {-56, -56}, {72, 72}}, "\u2715", kButton, {});
    engine::Ref<WindowMenu> ref(window);
    close->onClick.AddPersistentListener([ref] {
        if (ref) ref->Hide();
    });
    window->defaultUIElement = close;
    // The body is handed back through the reference parameter for the caller to fill. In a 760 by
    // 480 frame it is 700 by 340 and 40 below the centre, which leaves 110 at the top for the
    // title and the close button and 30 at the bottom.
    body = &Element(frame->Owner(), "Body", {{0, 0}, {1, 1}, {0, -40}, {-60, -140}})->Owner();
    return window;
}

std::shared_ptr<LevelInfo> GameMode() {
    // A level that can't be loaded is logged and gives null, so the menu scene is still built,
    // with no game mode set. Other exceptions pass through.
    try {
        return engine::AssetDatabase::Load<LevelInfo>(kGameModeLevel);
    } catch (const engine::AssetError& e) {
        engine::Log::Error(e.what());
        return nullptr;
    }
}

void BuildMenuScene(engine::SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::EventSystem>();
    root.AddComponent<InputManager>();
    // Built before the safe area and directly under the canvas, so it lies behind the menus and
    // reaches the screen's edges.
    UIAnimator* backdropAnimator = BuildBackdrop(root);

    // Everything the player touches stays inside the safe area (clear of notches and rounded corners).
    engine::SceneObject& safe = Element(root, "Safe Area", Place::Fill())->Owner();
    safe.AddComponent<CanvasSafeZone>();

    // The main menu: the game's name, play and two quick sections.
    engine::SceneObject& mainObject =
        Element(safe, "Main Menu",
                {{0, 0}, {1, 1}, {0, (kBottomBar - kTopBar) / 2}, {0, -kTopBar - kBottomBar}})
            ->Owner();
    // Takes the same space between the bars as the sections, but without their extra margin.
    auto* mainMenu = AddMenu<MainMenu>(mainObject, kMainMenu, AddShowHide(mainObject, true));
    Text(mainObject, "Title", {{0, 0.5f}, {0, 0.5f}, {470, 110}, {820, 170}}, "<b>TUSKVALE</b>", 132, kText);
    LocalText(mainObject, "Subtitle", {{0, 0.5f}, {0, 0.5f}, {470, 0}, {820, 60}}, "menu.subtitle",
              "Duels on the platform stacks", 38, kMuted);
    Panel(mainObject, "Rule", {{0, 0.5f}, {0, 0.5f}, {470, -50}, {560, 6}}, kAccent)->raycastTarget = false;
    engine::Button* play = LocalButton(mainObject, "Play", {{1, 0.5f}, {1, 0.5f}, {-380, 90}, {560, 190}},
                                       "menu.play", "PLAY", kAccent, 84);
    // The label is fetched before the "Mode" text is added below the same button, so these changes
    // reach the caption and not the small line under it.
    play->Owner().GetComponentInChildren<engine::Label>()->bold = true;
    play->Owner().GetComponentInChildren<engine::Label>()->color = Color::FromHex("#1a1206");
    LocalText(play->Owner(), "Mode", {{0, 0}, {1, 0}, {0, 26}, {0, 40}}, "menu.play.mode", "Bounty", 28,
              Color::FromHex("#3a2808"));
    mainMenu->playButton = play;
    mainMenu->gameMode = GameMode();
    mainMenu->defaultUIElement = play;
    // The two tiles together are as wide as the play button above: from the right edge, Map spans
    // -660 to -384 and Weapons -376 to -100, with a gap of 8, and Play spans -660 to -100.
    engine::Button* map =
        LocalButton(mainObject, "Map Tile", {{1, 0.5f}, {1, 0.5f}, {-522, -110}, {276, 150}},
                    "menu.section.map", "Map", kSectionSpecs[0].color, 40);
    engine::Button* weapons =
        LocalButton(mainObject, "Weapons Tile", {{1, 0.5f}, {1, 0.5f}, {-238, -110}, {276, 150}},
                    "menu.section.weapons", "Weapons", kSectionSpecs[1].color, 40);
    mainMenu->mapButtons = {map};
    if (engine::Templates::Exists("Map Purchase Badge"))
        engine::Templates::Instantiate("Map Purchase Badge", &map->Owner());
    mainMenu->weaponButtons = {weapons};
    engine::Button* achievements =
        LocalButton(mainObject, "Achievements Tile", {{1, 0.5f}, {1, 0.5f}, {-380, -270}, {560, 130}},
                    "menu.section.achievements", "Achievements", kAchievementsColor, 40);
    engine::Ref<MainMenu> mainRef(mainMenu);
    // The click goes through the main menu, whose achievementsMenu is assigned further down, once
    // the sections exist.
    achievements->onClick.AddPersistentListener([mainRef] {
        if (mainRef) mainRef->HandleAchievementsMenu();
    });
    if (engine::Templates::Exists(kAchievementBadge)) {
        engine::SceneObject* badge =
            engine::Templates::Instantiate(kAchievementBadge, &achievements->Owner());
        // Used without a test, so the badge template must have a RectTransform on its root object.
        // It is then pinned to the tile's top right corner.
        auto* rt = badge->GetComponent<engine::RectTransform>();
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetAnchoredPosition({-14, -14});
        mainMenu->notification = badge;
    }
    if (engine::Templates::Exists("XP Info Panel")) {
        auto* rt = engine::Templates::Instantiate("XP Info Panel", &mainObject)
                       ->GetComponent<engine::RectTransform>();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({110, -10});
    }
    if (engine::Templates::Exists("Current Bounty Panel")) {
        auto* rt = engine::Templates::Instantiate("Current Bounty Panel", &mainObject)
                       ->GetComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetAnchoredPosition({470, -230});
    }

    // The sections, each its own frame for now.
    std::vector<MenuBase*> sections;
    // Keeps sections[i] in step with kSectionSpecs[i], which the indices below and the graph rely
    // on.
    for (const SectionSpec& spec : kSectionSpecs)
        sections.push_back(BuildSection(safe, spec));
    mainMenu->mapMenu = sections[0];
    mainMenu->weaponMenu = sections[1];
    mainMenu->characterMenu = sections[2];
    mainMenu->shoppingMenu = sections[3];
    mainMenu->skinMenu = sections[4];
    mainMenu->collectablesMenu = sections[5];
    // Achievements is matched by id, so its link doesn't depend on a position as those above do.
    for (MenuBase* section : sections) {
        if (section->menuId == kAchievementsSection) mainMenu->achievementsMenu = section;
    }
    if (engine::Templates::Exists("Sticker Album")) {
        engine::Templates::Instantiate("Sticker Album", &sections[5]->Owner());
        // The placeholder is hidden so it doesn't show through the album. It is absent when the
        // section had a body template, hence the test.
        if (engine::SceneObject* later = sections[5]->Owner().FindChild("Later")) later->SetActive(false);
    }

    // The bars: the player's badges and the settings on top, the sections below; both hide while a
    // match is played.
    engine::SceneObject& bars = Element(safe, "Bars", Place::Fill())->Owner();
    UIAnimator* barsAnimator = AddShowHide(bars, true);
    engine::Image* top = Panel(bars, "Top Bar", {{0, 1}, {1, 1}, {0, -kTopBar / 2}, {0, kTopBar}},
                               Color{0.05f, 0.08f, 0.11f, 0.7f});
    // The start-up's badges: the player's name (or the guest's sign-in) and the cloud sync.
    auto place = [&](const char* templateName, float x) {
        // A missing badge just leaves its space empty; the others keep their own x.
        if (!engine::Templates::Exists(templateName)) return;
        auto* rt = engine::Templates::Instantiate(templateName, &top->Owner())
                       ->GetComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        // The x passed in is the badge's left edge, and half the width is added to reach its
        // centre: x 40 with a width of 400 gives 240.
        rt->SetAnchoredPosition({x + rt->SizeDelta().x / 2, 0});
    };
    place("User Name Badge", 40);
    place("Cloud Save Badge", 490);
    place(kBalanceBadges, 900);
    engine::Button* account =
        LocalButton(top->Owner(), "Account", {{1, 0.5f}, {1, 0.5f}, {-420, 0}, {250, 84}}, "menu.account",
                    "Account", kButton, 32);
    engine::Button* settings =
        LocalButton(top->Owner(), "Settings", {{1, 0.5f}, {1, 0.5f}, {-160, 0}, {250, 84}}, "menu.settings",
                    "Settings", kButton, 32);
    engine::Image* bottom = Panel(bars, "Section Bar", {{0, 0}, {1, 0}, {0, kBottomBar / 2}, {0, kBottomBar}},
                                  Color{0.05f, 0.08f, 0.11f, 0.7f});
    // The group controls and stretches its children, so the tabs share the bar's width and the 100
    // by 100 place they are created with is just a start.
    auto* row = bottom->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row->SetPadding({40, 40, 22, 22});
    row->SetSpacing(18);
    row->SetChildControl(true, true);
    row->SetChildForceExpand(true, true);
    auto tab = [&](const char* id, const char* textId, const char* english, Color color) {
        engine::Button* button = LocalButton(bottom->Owner(), std::string(english) + " Tab",
                                             Place::Centre({100, 100}), textId, english, kPanelLight, 32);
        engine::Image* underline =
            Panel(button->Owner(), "Selected", {{0, 0}, {1, 0}, {0, 4}, {0, 8}}, color);
        // Its own width to start from, not the one the bar gave it last: a tab shown later (by a feature
        // gate) then shares the bar with the others instead of pushing the last one off it.
        auto* element = button->Owner().AddComponent<engine::LayoutElement>();
        element->preferredWidth = element->preferredHeight = 100;
        // LocalButton has already added the sound component with the default type, so it is
        // changed here and not added again.
        if (auto* audio = button->Owner().GetComponent<Utilities::UI::Audio::ButtonAudio>())
            audio->type = UIAudio::ButtonTypes::Tab;
        auto* menuTab = button->Owner().AddComponent<MenuTabUI>();
        menuTab->m_button = button;
        menuTab->menuId = id;
        // The underline starts hidden and its animator goes to the tab component, which also has
        // the menu id it stands for.
        menuTab->m_selectedAnim = AddShowHide(underline->Owner(), false);
        return button;
    };
    // The home tab is created first and so comes first in the row, but it is not put in
    // sectionTabs, where index 0 has to be the map.
    tab(kMainMenu, "menu.home", "Home", kAccent);
    std::vector<engine::Button*> sectionTabs;
    for (const SectionSpec& spec : kSectionSpecs) {
        // Built as a string to compare the text and not the pointers. Achievements is the table's
        // last entry, so leaving it out doesn't shift the others: sectionTabs[2] is still the
        // character tab.
        if (std::string(spec.id) != kAchievementsSection)
            sectionTabs.push_back(tab(spec.id, spec.textId, spec.english, spec.color));
    }
    // A second copy of the badge on the map's tab, beside the one on the main menu's tile, so it
    // can be seen from other sections too.
    if (engine::Templates::Exists("Map Purchase Badge"))
        engine::Templates::Instantiate("Map Purchase Badge", &sectionTabs[0]->Owner());
    // Play hides the bars and the backdrop with the menu; coming back shows them again.
    const std::vector<engine::Ref<UIAnimator>> aroundMenu = {engine::Ref<UIAnimator>(barsAnimator),
                                                             engine::Ref<UIAnimator>(backdropAnimator)};
    mainMenu->onHide.AddPersistentListener([aroundMenu] {
        // The main menu also hides when the player moves to a section, and the bars must stay
        // then. They go only when a main menu exists and says a match is being played.
        if (!MainMenu::Instance() || !MainMenu::Instance()->IsPlaying()) return;
        for (const auto& animator : aroundMenu) {
            if (animator) animator->Hide();
        }
    });
    // Shows the same two animators again. Both listeners hold their own copy of the list, because
    // the local one ends with this function.
    mainMenu->OnReturnToMenu.Subscribe([aroundMenu] {
        for (const auto& animator : aroundMenu) {
            if (animator) animator->Show();
        }
    });

    if (engine::Templates::Exists("Match Message")) engine::Templates::Instantiate("Match Message", &safe);
    if (engine::Templates::Exists("Survival Fail Reminder"))
        engine::Templates::Instantiate("Survival Fail Reminder", &safe);

    // The windows.
    engine::SceneObject* settingsWindow = engine::Templates::Instantiate(kSettingsTemplate, &safe);
    // Unlike the optional parts, the settings window is required: its template is instantiated
    // without asking whether it exists, and the result is used straight away.
    auto* settingsMenu = settingsWindow->GetComponent<WindowMenu>();
    engine::SceneObject* accountBody = nullptr;
    // BuildWindow sets accountBody, so the panel can only be instantiated after this call.
    WindowMenu* accountMenu =
        BuildWindow(safe, kAccountMenu, "menu.account", "Account", {760, 480}, accountBody);
    if (engine::Templates::Exists("Account Panel"))
        engine::Templates::Instantiate("Account Panel", accountBody);
    engine::Ref<WindowMenu> settingsRef(settingsMenu), accountRef(accountMenu);
    settings->onClick.AddPersistentListener([settingsRef] {
        if (settingsRef) settingsRef->Show();
    });
    account->onClick.AddPersistentListener([accountRef] {
        if (accountRef) accountRef->Show();
    });

    // The older stats: a window opened from the character section, and their tutorial over the menus.
    if (engine::Templates::Exists("Older Stats Panel")) {
        engine::SceneObject* statsBody = nullptr;
        // The window lies under the safe area and not in the character section, so it covers the
        // bars as well; just the button that opens it belongs to the section.
        WindowMenu* statsMenu = BuildWindow(safe, "stats", "stats.title", "Stats", {1100, 520}, statsBody);
        engine::Templates::Instantiate("Older Stats Panel", statsBody);
        engine::Button* stats =
            LocalButton(sections[2]->Owner(), "Stats", {{1, 1}, {1, 1}, {-150, -90}, {220, 80}},
                        "stats.title", "Stats", kButton);
        engine::Ref<WindowMenu> statsRef(statsMenu);
        stats->onClick.AddPersistentListener([statsRef] {
            if (statsRef) statsRef->Show();
        });
    }
    if (engine::Templates::Exists("Stats Tutorial")) engine::Templates::Instantiate("Stats Tutorial", &safe);

    if (engine::Templates::Exists("Increase XP Screen"))
        engine::Templates::Instantiate("Increase XP Screen", &safe);

    // Over every section: the shops' dialog, notice and catalogue.
    if (engine::Templates::Exists(kShopOverlays)) engine::Templates::Instantiate(kShopOverlays, &safe);

    // The navigation graph: the main menu at the root, every section one step from it and from each other.
    auto graph = std::make_shared<MenuNavigationInfo>();
    // With the eight sections, the main menu is node 0 and the sections are nodes 1 to 8, each one
    // above its place in the table.
    const int n = static_cast<int>(std::size(kSectionSpecs));
    std::vector<int> all;
    for (int i = 1; i <= n; ++i)
        all.push_back(i);
    // The root has an empty parent id and every section as a neighbour.
    graph->Graph.push_back({0, "n-main", kMainMenu, "", false, all});
    for (int i = 1; i <= n; ++i) {
        // Node 3, for example, gets 0, 1, 2, 4, 5, 6, 7 and 8: the main menu and each section but
        // itself.
        std::vector<int> neighbours = {0};
        for (int j = 1; j <= n; ++j) {
            if (j != i) neighbours.push_back(j);
        }
        graph->Graph.push_back({i, std::string("n-") + kSectionSpecs[i - 1].id, kSectionSpecs[i - 1].id,
                                kMainMenu, false, neighbours});
    }
    auto* navigation = root.AddComponent<MenuNavigation>();
    navigation->GraphData = graph;
    navigation->allMenus.emplace_back(mainMenu);
    for (MenuBase* section : sections)
        navigation->allMenus.emplace_back(section);
    // A menu's own dialogs (menus named "<menu id>/...") open over it and go back to it.
    auto addDialogs = [&](engine::SceneObject& under, MenuBase& menu, int i) {
        // The slash keeps the match to real dialogs: "shop/" accepts "shop/offer" but neither
        // "shop" itself nor a menu called "shopping".
        const std::string prefix = fmt::format("{}/", menu.menuId);
        for (MenuBase* inner : under.GetComponentsInChildren<MenuBase>(true)) {
            if (inner->menuId.rfind(prefix, 0) != 0) continue;
            // The size before the push is the new node's own position, so the first dialog gets 9.
            // Node numbers must equal positions, because the parent is reached as Graph[i].
            const int index = static_cast<int>(graph->Graph.size());
            graph->Graph.push_back(
                {index, fmt::format("n-{}", inner->menuId), inner->menuId, menu.menuId, true, {i}});
            // Links the parent to the dialog; the node just pushed already names the parent as its
            // only neighbour.
            graph->Graph[i].neighbors.push_back(index);
            navigation->allMenus.emplace_back(inner);
        }
    };
    // The main menu's lie over the whole screen.
    addDialogs(safe, *mainMenu, 0);
    // Each section is searched only below its own object, while the main menu's dialogs are looked
    // for under the whole safe area. Dialogs are found by this search, so a template holding one
    // has to be instantiated before this point to get a node.
    for (int i = 1; i <= n; ++i)
        addDialogs(sections[i - 1]->Owner(), *sections[i - 1], i);
    // Matches the animators set up above, where the main menu is shown and the sections are
    // hidden.
    navigation->currentMenu = mainMenu;

    // Comes last because it needs finished objects. The skills screen and the world map are looked
    // up below their sections, since they come from instantiated templates and not from code here.
    BuildMainMenuTutorials(*mainMenu, play, sectionTabs[2],
                           sections[2]->Owner().GetComponentInChildren<SkillsUI>(true), map,
                           sections[0]->Owner().GetComponentInChildren<BountyWorldsUIManager>(true));
}
}  // namespace

// The settings template must be registered before the menu scene is instantiated, as
// BuildMenuScene creates it unconditionally. The optional templates are asked for by name at that
// same moment, so they too must be registered by then to appear.
void RegisterMenuTemplates() {
    RegisterSettingsTemplate();
    RegisterStartMenusTemplate();
    engine::Templates::Register(kMenuSceneTemplate, BuildMenuScene);
}

}  // namespace content::menus
