#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/scenes/GameValues.h"
#include "content/meta/SurvivalContent.h"
#include "content/ui/MenuTemplates.h"
#include "meta/SurvivalTestSupport.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollView.h"
#include "progression/money/MoneyHelper.h"
#include "progression/money/UserMoneyManagement.h"
#include "support/MenuTutorials.h"
#include "support/StartupState.h"
#include "support/UiTest.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/MenuTabUI.h"
#include "ui/survival/LevelUIText.h"
#include "ui/survival/WorldLevelUI.h"
#include "ui/survival/WorldSelectorUI.h"
#include "ui/survival/WorldSelectorUIManager.h"
#include "ui/survival/WorldUI.h"

using engine::SceneObject;

namespace {

using testsurvival::Coordinates;

// The menu scene with the survival map over a small survival catalogue (given as each world's section
// sizes), the player's current and furthest level set before the map is first opened.
class SurvivalMapTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Engine::Destroy(*root);
        testsupport::ResetStartupState();
        GameValues::Initialize();
        UserInfo::LoadData();
    }
    void TearDown() override {
        SurvivalManager::Reset();
        SurvivalManager::SetDB(nullptr);
        testsupport::ResetStartupState();
        UiTest::TearDown();
    }
    void Start(const std::vector<std::vector<int>>& worlds, Coordinates current) {
        db = testsurvival::MakeCatalogue(worlds);
        SurvivalManager::SetDB(db);
        SurvivalManager& survival = SurvivalManager::Instance();
        const auto [w, s, l] = current;
        survival.SetLevel(*survival.SectionAt(w, s), l, {}, [] { ADD_FAILURE() << "set level"; });
        Frames(2);
        testsupport::PassMenuTutorials();
        engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(20);
    }
    static void Open(const std::string& menu) {
        MenuNavigation::Instance()->ShowMenu(menu);
        Frames(120);  // the loader, then one world button and one level node per frame
    }
    static WorldUI& Map() { return *engine::Engine::FindObjectOfType<WorldUI>(); }
    // The node of (section, level) of the world on show.
    static WorldLevelUI* Node(int section, int level) {
        const std::string name = fmt::format("Level_{},{}", section, level);
        for (WorldLevelUI* node : engine::Engine::FindObjectsOfType<WorldLevelUI>()) {
            if (node->Owner().Name() == name && !node->Owner().IsBeingDestroyed()) return node;
        }
        return nullptr;
    }
    static WorldSelectorUI* WorldButton(int world) {
        const std::string name = fmt::format("World_{}", world);
        for (WorldSelectorUI* button : engine::Engine::FindObjectsOfType<WorldSelectorUI>()) {
            if (button->Owner().Name() == name) return button;
        }
        return nullptr;
    }
    static bool Shown(const engine::Ref<UIAnimator>& look) { return look && look->Showing(); }
    static Coordinates Current() { return testsurvival::LevelOf(&SurvivalManager::GetCurrentLevel); }
    static bool OnScreen(const SceneObject& object) {
        const glm::vec2 centre = Centre(object);
        return centre.x > 0 && centre.x < 1920;
    }

    std::shared_ptr<SurvivalWorldsDB> db;
};

// Current level (0, 1, 2): the levels after it have the locked look, the first node of each section
// behind it offers the restart, the current node has the marker; the play button shows its number.
TEST_F(SurvivalMapTest, NodesMarkTheCurrentLevelTheLevelsAheadAndTheSectionsPassed) {
    Start({{3, 4}, {5}}, {0, 1, 2});
    Open(content::kSurvivalMapMenu);
    struct Case {
        int section, level;
        bool current, locked, restart;
    };
    for (const Case& c :
         {Case{0, 0, false, false, true}, Case{0, 2, false, false, false}, Case{1, 0, false, false, true},
          Case{1, 2, true, false, false}, Case{1, 3, false, true, false}}) {
        WorldLevelUI* node = Node(c.section, c.level);
        ASSERT_NE(node, nullptr) << c.section << "," << c.level;
        EXPECT_EQ(Shown(node->m_isCurrentAnimator), c.current) << c.section << "," << c.level;
        EXPECT_EQ(Shown(node->m_lockedAnimator), c.locked) << c.section << "," << c.level;
        EXPECT_EQ(node->m_startOfSectionAnimator && Shown(node->m_startOfSectionAnimator), c.restart)
            << c.section << "," << c.level;
        EXPECT_EQ(node->m_levelText->text, fmt::format("{}", c.section * 3 + c.level + 1));
    }
    EXPECT_EQ(Node(0, 1)->m_startOfSectionAnimator, nullptr) << "only a section's first node restarts";
    EXPECT_EQ(Node(2, 0), nullptr) << "world 0 has two sections";
    EXPECT_EQ(engine::Engine::FindObjectOfType<LevelUIText>()->text->text, "6");

    WorldSelectorUI* shown = WorldButton(0);
    WorldSelectorUI* next = WorldButton(1);
    ASSERT_TRUE(shown && next);
    EXPECT_TRUE(Shown(shown->m_selectedAnim));
    EXPECT_TRUE(Shown(shown->m_currentAnim));
    EXPECT_TRUE(Shown(next->m_lockedAnim));
    EXPECT_FALSE(Shown(next->m_currentAnim));
}

// The map opens on the current level's world, scrolled so that the current level is on screen; an
// earlier world opens at its left end; a world beyond the current one does not open.
TEST_F(SurvivalMapTest, TheMapOpensOnTheCurrentLevelAndEarlierWorldsAtTheirStart) {
    Start({{3, 4}, {6, 6, 6, 6, 6}, {5}}, {1, 3, 4});
    Open(content::kSurvivalMapMenu);
    WorldUI& map = Map();
    ASSERT_NE(map.world, nullptr);
    EXPECT_EQ(map.world->Index(), 1);
    EXPECT_GT(map.m_scroll->HorizontalNormalizedPosition(), 0.0f);
    ASSERT_NE(Node(3, 4), nullptr);
    EXPECT_TRUE(OnScreen(Node(3, 4)->Owner()));

    Click(WorldButton(0)->Owner());
    Frames(120);
    EXPECT_EQ(map.world->Index(), 0);
    EXPECT_FLOAT_EQ(map.m_scroll->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(Shown(WorldButton(0)->m_selectedAnim));
    EXPECT_TRUE(Shown(WorldButton(1)->m_unlockedAnim));
    EXPECT_TRUE(Shown(WorldButton(1)->m_currentAnim));

    Click(WorldButton(2)->Owner());
    Frames(120);
    EXPECT_EQ(map.world->Index(), 0) << "a world ahead of the current one stays closed";
    EXPECT_TRUE(Shown(WorldButton(2)->m_lockedAnim));
}

// Sections of 3 and 4, current (0, 1, 2) (level 6): restarting from the first level pays 10 per level
// given up, makes (0, 0, 0) current and starts the survival match.
TEST_F(SurvivalMapTest, ARestartPaysTheLevelsGivenUpAndPlaysTheSectionAgain) {
    Start({{3, 4}, {5}}, {0, 1, 2});
    db->_list[0]->m_sections[1]->goBackMoneyPerLevel = 10;
    db->_list[0]->m_sections[0]->goBackMoneyPerLevel = 99;
    Open(content::kSurvivalMapMenu);
    const mpz_class before = UserInfo::Money();
    ConfirmationMenu* dialog = Map().m_confirmationDialogue.Get();
    ASSERT_NE(dialog, nullptr);

    Click(Node(0, 0)->m_restartSectionButtons.front()->Owner());
    Frames(20);
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), dialog);
    EXPECT_TRUE(engine::Engine::FindObjectOfType<MenuTabUI>() != nullptr);
    for (MenuTabUI* tab : engine::Engine::FindObjectsOfType<MenuTabUI>())
        EXPECT_EQ(Shown(tab->m_selectedAnim), tab->menuId == content::kSurvivalMapMenu)
            << "tab " << tab->menuId;
    EXPECT_EQ(engine::Localization::GetToken("MAP_LEVEL"), "1");
    EXPECT_EQ(engine::Localization::GetToken("MAP_MONEY"),
              Utilities::Shopping::MoneyHelper::CurrencyFormat(50));
    EXPECT_EQ(Node(0, 0)->moneyToGive, 50);

    Click(dialog->m_acceptButton->Owner());
    Frames(30);
    EXPECT_EQ(Current(), Coordinates(0, 0, 0));
    EXPECT_EQ(UserInfo::Money(), before + 50);
    EXPECT_TRUE(MainMenu::Instance()->IsPlaying()) << "the survival match starts";
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), MainMenu::Instance());
}

// Backing out of the dialog keeps the map as built; entering the map again builds it anew. A match
// played from the map hands back to the map, which shows the level reached.
TEST_F(SurvivalMapTest, TheMapIsBuiltAgainOnEntryButNotAfterTheDialogAndComesBackAfterItsMatch) {
    Start({{3, 4}, {5}}, {0, 1, 2});
    Open(content::kSurvivalMapMenu);
    engine::Ref<WorldLevelUI> before(Node(0, 0));
    Click(before->m_restartSectionButtons.front()->Owner());
    Frames(20);
    Click(Map().m_confirmationDialogue->m_cancelButton->Owner());
    Frames(120);
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), Map().m_menu.Get());
    EXPECT_TRUE(before) << "coming back from the dialog does not rebuild";
    EXPECT_EQ(Current(), Coordinates(0, 1, 2));

    Click(Map().m_playButton->Owner());
    Frames(2);
    ASSERT_TRUE(MainMenu::Instance()->IsPlaying());
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), MainMenu::Instance());
    SurvivalManager::Instance().SetNextLevel({}, [](std::exception_ptr) { ADD_FAILURE(); });
    MainMenu::Instance()->StopPlaying();
    Frames(120);
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu.Get(), Map().m_menu.Get());
    EXPECT_FALSE(before) << "entering the map builds it again";
    EXPECT_TRUE(Shown(Node(1, 3)->m_isCurrentAnimator));
    EXPECT_FALSE(Shown(Node(1, 2)->m_isCurrentAnimator));
    EXPECT_EQ(engine::Engine::FindObjectOfType<LevelUIText>()->text->text, "7");
}

}  // namespace
