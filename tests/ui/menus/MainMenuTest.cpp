/*
 * Runs the main menu in its real scene, and in a second fixture the start menus shown over a
 * match. The first part follows control from the play button through the level registry to a
 * paused navigation and back, and from the tiles and tabs into sections and windows. The second
 * part builds a match of a chosen kind, lets the selector pick its start menu and watches the
 * input focus pass to the game. Both run frames after an action, since menus fade and selectors
 * react over time.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/GameValues.h"
#include "content/ui/MenuTemplates.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerStory.h"
#include "match/managers/GameManagerSurvival.h"
#include "platform/core/Templates.h"
#include "platform/localization/Localization.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"
#include "support/MenuTutorials.h"
#include "support/UiTest.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/MenuTabUI.h"
#include "ui/menus/StartGameMenu.h"
#include "ui/menus/StartGameMenuSelector.h"
#include "ui/menus/StoryStartMenu.h"
#include "ui/menus/SurvivalStartMenu.h"

using engine::SceneObject;

namespace {

// A match manager of no particular kind.
class PlainMatch : public GameManagerBase {
public:
    // There is nothing to restart: the class serves as a match that is neither story nor survival,
    // for which the selector must show neither menu.
    void RestartGame() override {}
};

// The menu scene of the "Game" scene, on a 1920 x 1080 screen.
class MainMenuTest : public testsupport::UiTest {
protected:
    // Values and passed tutorials come before the scene is built, and the 20 frames after it let
    // the main menu finish appearing. If the menu is missing, the ASSERT keeps the test body from
    // running, so tests use the pointer unchecked.
    void SetUp() override {
        UiTest::SetUp();
        engine::Engine::Destroy(*root);  // the scene brings its own canvas and event system
        GameValues::Initialize();
        testsupport::PassMenuTutorials();
        scene = engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(20);
        menu = MainMenu::Instance();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        GameValues::Clear();
        UiTest::TearDown();
    }
    // Counts objects by name across the whole engine; two of them would mean that play was started
    // twice.
    static int LevelLoaders() {
        int n = 0;
        engine::Engine::ForEachObject([&](SceneObject& o) { n += o.Name() == "Level Loader" ? 1 : 0; });
        return n;
    }
    // Returns the first object of that name, or null. The walk can't be stopped early, hence the
    // check that nothing has been found yet. Tests use the result directly, so the name must
    // exist.
    SceneObject* Find(const std::string& name) const {
        SceneObject* found = nullptr;
        engine::Engine::ForEachObject([&](SceneObject& o) {
            if (!found && o.Name() == name) found = &o;
        });
        return found;
    }
    // Null when no menu is current, so a test that goes on to read the menu's id checks it first
    // where that could happen.
    static MenuBase* Current() { return MenuNavigation::Instance()->currentMenu.Get(); }
    SceneObject* scene = nullptr;
    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, PlayLoadsTheGameModeOnceAndStopPlayingComesBack) {
    LevelManagerInfo* registry = LevelManagerInfo::Instance();
    ASSERT_NE(registry, nullptr);
    int loads = 0;
    registry->OnLoadLevel.Subscribe(menu->Owner(), [&](const std::shared_ptr<LevelInfo>&) { ++loads; });
    // Pressed twice in one frame, then again while play is starting.
    menu->playButton->onClick.Invoke();
    // Invoked directly instead of clicked, so both presses fall into one frame with no chance for
    // the button to be disabled between them.
    menu->playButton->onClick.Invoke();
    Frames(2);
    Click(*Find("Play"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(LevelLoaders(), 1);
    EXPECT_EQ(registry->PlayingLevel(), menu->gameMode);
    EXPECT_EQ(registry->PlayingLevel()->id, "bounty");
    EXPECT_TRUE(MenuNavigation::Instance()->PauseNavigation);
    Frames(20);
    EXPECT_FALSE(menu->IsShowing());
    // Outside play this would open the weapons section. The main menu stays the current one
    // although it is hidden.
    menu->HandleWeapon();  // navigation is paused while playing
    EXPECT_EQ(Current(), menu);

    int returned = 0;
    menu->OnReturnToMenu.Subscribe([&] { ++returned; });
    menu->StopPlaying();
    Frames(20);
    EXPECT_TRUE(menu->IsShowing());
    EXPECT_FALSE(MenuNavigation::Instance()->PauseNavigation);
    EXPECT_EQ(returned, 1);
    menu->StopPlaying();  // also when not playing: resumes, shows and raises
    EXPECT_EQ(returned, 2);
}

// The menu canvas lies over the arena: while a match is played it must draw nothing across the whole
// screen, or the arena behind it is hidden.
TEST_F(MainMenuTest, NothingOfTheMenuCoversTheScreenWhileAMatchIsPlayed) {
    // The arena draws its own sky across the screen; the menu's backdrop is told by its colour.
    const engine::Color sky = Find("Sky")->GetComponent<engine::Image>()->color;
    // Renders the current state into a recording renderer and looks for a visible rectangle of the
    // sky's exact colour that is at least as large as the screen. Transparency is compared with
    // 0.01 and not with the sky's own, so a backdrop that is still half faded counts as covering.
    auto coversTheScreen = [sky] {
        // A new renderer for each call, so drawing recorded earlier can't be mistaken for the
        // present state.
        engine::NullRenderer renderer(1920, 1080);
        engine::RenderSystem::Render(renderer);
        for (const auto& c : renderer.Commands()) {
            if (c.kind == engine::NullRenderer::Command::Kind::Rect && c.color.a > 0.01f &&
                c.color.r == sky.r && c.color.g == sky.g && c.color.b == sky.b && c.rect.width >= 1920 &&
                c.rect.height >= 1080)
                return true;
        }
        return false;
    };
    // Also proves that the search can find the backdrop; without this the later EXPECT_FALSE would
    // say little.
    EXPECT_TRUE(coversTheScreen());  // the menu's own backdrop
    menu->HandlePlayButton();
    Frames(20);
    EXPECT_FALSE(coversTheScreen());
    menu->StopPlaying();
    Frames(20);
    EXPECT_TRUE(coversTheScreen());
}

TEST_F(MainMenuTest, SectionButtonsOpenTheirSectionsAndPlayDoesNothingThere) {
    Click(*Find("Weapons Tile"));
    Frames(20);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->menuId, "weapons");
    EXPECT_FALSE(menu->IsShowing());
    // Calling the handler directly gets past the hidden button, so the refusal has to come from
    // the menu's own state.
    menu->playButton->onClick.Invoke();  // from a section play does nothing
    EXPECT_FALSE(menu->IsPlaying());
    EXPECT_EQ(LevelLoaders(), 0);

    // The bar's tabs move between sections and light the current one.
    Click(*Find("Shop Tab"));
    Frames(20);
    EXPECT_EQ(Current()->menuId, "shop");
    auto* shopTab = Find("Shop Tab")->GetComponent<MenuTabUI>();
    auto* weaponsTab = Find("Weapons Tab")->GetComponent<MenuTabUI>();
    EXPECT_TRUE(shopTab->m_selectedAnim->Showing());
    EXPECT_FALSE(weaponsTab->m_selectedAnim->Showing());
    // The section's back button returns to the main menu.
    SceneObject* section = &Current()->Owner();
    // Searched below the current section, since a search by name through the whole scene would
    // take the first "Back" it met.
    Click(*section->FindChild("Back"));
    Frames(20);
    EXPECT_EQ(Current(), menu);
    EXPECT_TRUE(Find("Home Tab")->GetComponent<MenuTabUI>()->m_selectedAnim->Showing());
}

TEST_F(MainMenuTest, SettingsAndAccountWindowsOpenFromTheTopBar) {
    Click(*Find("Settings"));
    Frames(20);
    auto* settings = Find("Settings Window")->GetComponent<MenuBase>();
    EXPECT_TRUE(settings->IsShowing());
    // The path leads through the children: "Close" is looked up inside "Frame" of this window.
    Click(*settings->Owner().FindChild("Frame/Close"));
    Frames(20);
    EXPECT_FALSE(settings->IsShowing());
    Click(*Find("Account"));
    Frames(20);
    EXPECT_TRUE(Find("Window account")->GetComponent<MenuBase>()->IsShowing());
}

// Keeps the root made by UiTest, unlike the fixture above, because these tests build just the
// objects they need instead of the menu scene.
class StartMenusTest : public testsupport::UiTest {};

TEST_F(StartMenusTest, StartMenusHandTheFocusToTheMatchAndTheSelectorPicksByMatchKind) {
    // The focus checks further down ask the input manager, which no scene supplies here.
    root->AddComponent<InputManager>();
    struct Case {
        const char* kind;
        bool story, survival;
    };
    for (Case c : {Case{"story", true, false}, Case{"survival", false, true}, Case{"duel", false, false}}) {
        SceneObject* match = SceneObject::Create("Match");
        if (std::string(c.kind) == "story") match->AddComponent<GameManagerStory>();
        if (std::string(c.kind) == "survival") match->AddComponent<GameManagerSurvival>();
        if (std::string(c.kind) == "duel") match->AddComponent<PlainMatch>();
        // Between BeginBuild and EndBuild the selector is given both of its menus, so neither
        // field is empty once the group is complete.
        engine::Engine::BeginBuild();
        SceneObject* holder = SceneObject::Create("Start Menus", root);
        auto* selector = holder->AddComponent<StartGameMenuSelector>();
        selector->story = SceneObject::Create("Story", holder);
        selector->survival = SceneObject::Create("Survival", holder);
        engine::Engine::EndBuild();
        Frames(2);
        EXPECT_EQ(selector->story->ActiveSelf(), c.story) << c.kind;
        EXPECT_EQ(selector->survival->ActiveSelf(), c.survival) << c.kind;
        // The match and its menus go before the next case, and one frame passes, so the next
        // selector finds its own match and not this one.
        engine::Engine::Destroy(*match);
        engine::Engine::Destroy(*holder);
        Frames(1);
    }

    // A start menu selects "game" half a second after it appears, again on every start click.
    SceneObject::Create("Match")->AddComponent<PlainMatch>();
    auto* start = SceneObject::Create("Start", root)->AddComponent<StartGameMenu>();
    Frames(20);
    // After 20 frames the half second is not over yet; the next 20 take it past that point.
    EXPECT_NE(InputManager::CurrentFocus(), std::optional<std::string>(InputHelper::GameFocus()));
    Frames(20);
    EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>(InputHelper::GameFocus()));
    // Takes the focus away from the game, so that the start click has something to change. No
    // frame runs after the click, so it must act at once.
    InputManager::Select(InputHelper::MenuFocus());
    start->HandleStartClick();
    EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>(InputHelper::GameFocus()));
}

TEST_F(StartMenusTest, TheMatchHudHoldsTheStartMenusAndAStoryMatchShowsItsBannerAndStartsFromItsButton) {
    root->AddComponent<InputManager>();
    SceneObject::Create("Match")->AddComponent<GameManagerStory>();
    // Created after the match, which the selector inside the HUD needs in order to choose.
    SceneObject* hud = engine::Templates::Instantiate("Match HUD");
    SceneObject* menus = hud->FindChild("Start Menus");
    ASSERT_NE(menus, nullptr);
    Frames(2);
    SceneObject* story = menus->FindChild("Story Start");
    EXPECT_TRUE(story->ActiveSelf());
    EXPECT_FALSE(menus->FindChild("Survival Start")->ActiveSelf());
    ASSERT_NE(story->GetComponent<StoryStartMenu>(), nullptr);
    // Puts the focus on the menu first, so that finding it on the game afterwards can be credited
    // to the button.
    InputManager::Select(InputHelper::MenuFocus());
    Click(*story->FindChild("Start"));
    EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>(InputHelper::GameFocus()));
}

// The survival match starts by itself after its countdown; its banner stays until the fight starts.
TEST_F(StartMenusTest, TheSurvivalBannerGoesAsTheFightStarts) {
    root->AddComponent<InputManager>();
    auto* match = SceneObject::Create("Match")->AddComponent<GameManagerSurvival>();
    SceneObject* menus = engine::Templates::Instantiate("Match HUD")->FindChild("Start Menus");
    ASSERT_NE(menus, nullptr);
    Frames(30);
    auto* banner = menus->FindChild("Survival Start")->GetComponent<SurvivalStartMenu>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsShowing());
    // Raised by hand instead of waiting for the countdown, and the banner is checked without
    // another frame, so it has to react within the event.
    match->OnFightStart.Invoke();
    EXPECT_FALSE(banner->IsShowing());
}

TEST_F(StartMenusTest, EveryTextOfThePauseAndStartMenusComesFromTheTables) {
    for (const char* name : {"Pause Menu", "Start Menus"}) {
        SceneObject* menu = engine::Templates::Instantiate(name);
        const auto labels = menu->GetComponentsInChildren<engine::LocalizedLabel>(true);
        // An empty list would let the loop below pass without checking a single label.
        EXPECT_FALSE(labels.empty()) << name;
        for (const engine::LocalizedLabel* label : labels)
            EXPECT_TRUE(engine::Localization::HasTranslation(label->id)) << name << ": " << label->id;
    }
}

}  // namespace
