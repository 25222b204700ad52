#include <gtest/gtest.h>

#include <string>

#include "app/scenes/GameValues.h"
#include "content/tutorials/TutorialsContent.h"
#include "content/ui/MenuTemplates.h"
#include "match/results/UnlockFameScreen.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/BountyTestSupport.h"
#include "progression/ProgressionTest.h"
#include "progression/money/UserMoneyManagement.h"
#include "tutorials/FeaturesManager.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"
#include "tutorials/menu/BountyTutorial.h"
#include "tutorials/menu/FamePointsTutorial.h"
#include "tutorials/menu/GiveGemsTutorial.h"
#include "tutorials/menu/MapTutorial.h"
#include "tutorials/menu/SkillsTutorial.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountyWorldUI.h"
#include "ui/bounty/BountyWorldsUIManager.h"
#include "ui/menus/MainMenu.h"

namespace {

using engine::SceneObject;
using namespace Utilities::Tutorial;

// The menu scene as the game opens it, with its tutorials over it.
class MenuTutorialsPlacementTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
        GameValues::Initialize();
    }
    void TearDown() override {
        GameValues::Clear();
        ProgressionTest::TearDown();
    }
    void OpenMenu() {
        SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();  // the connectors look through it
        engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(20);
        ASSERT_NE(MainMenu::Instance(), nullptr);
    }
    template <class T>
    static T* Tutorial() {
        return engine::Engine::FindObjectOfType<T>();
    }
    static bool Playing(const CinematicsTutorial* tutorial) {
        return tutorial && tutorial->cinematics && tutorial->cinematics->IsPlaying();
    }
    // Frames until the tutorial's cut scene waits for the player.
    static void UntilPaused(const CinematicsTutorial& tutorial) {
        for (int i = 0; i < 600 && !tutorial.cinematics->IsPaused(); ++i)
            Frames(1);
        ASSERT_TRUE(tutorial.cinematics->IsPaused());
    }
    static bool Up(const engine::Ref<engine::Button>& button) {
        return button && button->Owner().ActiveInHierarchy();
    }
    static SceneObject* CharacterTab() {
        SceneObject* found = nullptr;
        engine::Engine::ForEachObject([&](SceneObject& o) {
            if (!found && o.Name() == "Character Tab") found = &o;
        });
        return found;
    }
    static mpz_class Gems() {
        mpz_class gems = -1;
        UserInfo::GemsManagement()->GetCurrentAmount([&](const mpz_class& amount) { gems = amount; }, {});
        return gems;
    }
};

// A new player meets the gems first (the character menu hidden, the bounty waiting for them), each
// overlay up only while its line is read; taking the gems hands on to the first bounty, whose Play
// stands over the menu's own.
TEST_F(MenuTutorialsPlacementTest, ANewPlayerIsLedFromTheGemsToTheFirstBounty) {
    OpenMenu();
    auto* gems = Tutorial<GiveGemsTutorial>();
    auto* bounty = Tutorial<BountyTutorial>();
    ASSERT_TRUE(gems && bounty && Tutorial<SkillsTutorial>());
    EXPECT_TRUE(Playing(gems));
    EXPECT_FALSE(Playing(bounty)) << "it waits for the gems";
    EXPECT_FALSE(Playing(Tutorial<SkillsTutorial>())) << "no money yet";
    ASSERT_NE(CharacterTab(), nullptr);
    EXPECT_FALSE(CharacterTab()->ActiveInHierarchy()) << "gated until the skills tutorial";
    // Opened while the menu is up, the tab takes its place in the section bar, which makes room for it.
    FeaturesManager::Instance().Saver().UnlockFeatures(content::kCharacterMenuFeature, {}, {});
    Frames(2);
    EXPECT_TRUE(CharacterTab()->ActiveInHierarchy());
    const SceneObject& bar = *CharacterTab()->Parent();
    const float barRight = bar.GetComponent<engine::RectTransform>()->GetWorldCorners()[2].x;
    for (size_t i = 0; i < bar.ChildCount(); ++i) {
        const SceneObject& tab = *bar.Child(i);
        if (!tab.ActiveInHierarchy()) continue;
        EXPECT_LE(tab.GetComponent<engine::RectTransform>()->GetWorldCorners()[2].x, barRight + 0.5f)
            << tab.Name();
    }

    UntilPaused(*gems);
    EXPECT_TRUE(Up(gems->continueBtn));
    EXPECT_FALSE(Up(gems->giveStarterGemsBtn));
    gems->continueBtn->onClick.Invoke();
    UntilPaused(*gems);
    EXPECT_FALSE(Up(gems->continueBtn));
    ASSERT_TRUE(Up(gems->giveStarterGemsBtn));
    const mpz_class before = Gems();
    gems->giveStarterGemsBtn->onClick.Invoke();
    Frames(10);  // the jump to the end plays on a moment later
    EXPECT_EQ(Gems(), before + 500);
    EXPECT_FALSE(Playing(gems));
    EXPECT_TRUE(FeaturesManager::Instance().Saver().Tutorials().contains(gems->id));

    ASSERT_TRUE(Playing(bounty));
    UntilPaused(*bounty);
    ASSERT_TRUE(Up(bounty->playBtn));
    EXPECT_FALSE(Up(bounty->selectBtn));
    const glm::vec3 over = bounty->playBtn->Owner().Position();
    const glm::vec3 real = MainMenu::Instance()->playButton->Owner().Position();
    EXPECT_NEAR(over.x, real.x, 1.0f);
    EXPECT_NEAR(over.y, real.y, 1.0f);
    bounty->playBtn->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(MainMenu::Instance()->IsPlaying());
}

// Past the skills and rich enough for the next world, the player is shown the map: its overlay stands
// over the menu's Map tile, then over the next world's card, and travelling makes that world current.
TEST_F(MenuTutorialsPlacementTest, TheMapTutorialLeadsToTheNextWorld) {
    FeaturesSaver& saver = FeaturesManager::Instance().Saver();
    for (const char* id : {"menu_gems", "menu_bounty", "menu_skills"})
        saver.CompleteTutorial(id, {}, {});
    saver.UnlockFeatures("character_menu", {}, {});
    UserInfo::MoneyManagement()->SetMoney(15000, {}, {});
    Frames(4);
    OpenMenu();
    auto* map = Tutorial<MapTutorial>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(Playing(map));
    ASSERT_TRUE(map->mapUI);
    UntilPaused(*map);
    ASSERT_TRUE(Up(map->openMapBtn));
    EXPECT_FALSE(Up(map->buyMapButton));
    const glm::vec3 over = map->openMapBtn->Owner().Position();
    const glm::vec3 real = MainMenu::Instance()->mapButtons.front()->Owner().Position();
    EXPECT_NEAR(over.x, real.x, 1.0f);
    EXPECT_NEAR(over.y, real.y, 1.0f);
    map->openMapBtn->onClick.Invoke();
    UntilPaused(*map);
    ASSERT_TRUE(Up(map->buyMapButton));
    ASSERT_TRUE(map->currentWorldUI);
    EXPECT_EQ(map->worldToBuyIndex, 1);
    map->buyMapButton->onClick.Invoke();
    for (int i = 0; i < 120 && Playing(map); ++i)  // the cut scene plays out its last moment
        Frames(1);
    EXPECT_EQ(testprogression::CurrentWorldIndex(), 1);
    EXPECT_FALSE(Playing(map));
    EXPECT_TRUE(FeaturesManager::Instance().Saver().Tutorials().contains(map->id));
}

// A player who went through the tutorials sees none of them again, and the character menu is open.
TEST_F(MenuTutorialsPlacementTest, AReturningPlayerMeetsNoTutorial) {
    FeaturesSaver& saver = FeaturesManager::Instance().Saver();
    for (const char* id : content::kMenuTutorialIds)
        saver.CompleteTutorial(id, {}, {});
    saver.UnlockFeatures("character_menu", {}, {});
    UserInfo::MoneyManagement()->SetMoney(50000, {}, {});
    Frames(4);
    OpenMenu();
    EXPECT_EQ(Tutorial<GiveGemsTutorial>(), nullptr);
    EXPECT_EQ(Tutorial<BountyTutorial>(), nullptr);
    EXPECT_EQ(Tutorial<SkillsTutorial>(), nullptr);
    EXPECT_EQ(Tutorial<MapTutorial>(), nullptr);
    ASSERT_NE(CharacterTab(), nullptr);
    EXPECT_TRUE(CharacterTab()->ActiveInHierarchy());
}

// The first fame point waits for the fame tutorial, which "Next" reads through; it fills once the
// tutorial completes. A player who completed it before sees the points fill at once.
TEST_F(MenuTutorialsPlacementTest, TheFamePointsWaitForTheFameTutorialUnlessItWasCompleted) {
    for (const bool completedBefore : {false, true}) {
        SCOPED_TRACE(completedBefore ? "completed before" : "new");
        ResetSavers();
        UserInfo::LoadData();
        if (completedBefore) FeaturesManager::Instance().Saver().CompleteTutorial("result_fame", {}, {});
        Frames(2);
        engine::Engine::BeginBuild();  // built as a template is, then created
        SceneObject* o = SceneObject::Create("Fame Screen");
        o->AddComponent<engine::RectTransform>();
        auto* screen = o->AddComponent<UnlockFameScreen>();
        UIAnimator* point = nullptr;
        for (int i = 0; i < 3; ++i) {  // a row of three: the one point gained does not fill it
            auto* slot = SceneObject::Create("Slot", o)->AddComponent<UIAnimator>();
            screen->pointsAnim.emplace_back(slot);
            if (!point) point = slot;
        }
        FamePointsTutorial* fame = content::BuildFameTutorial(*o);
        screen->tutorial = fame;
        int completions = 0;
        fame->OnComplete.Subscribe([&] { ++completions; });
        engine::Engine::EndBuild();
        Frames(2);
        auto args = std::make_shared<UnlockFameScreen::Args>();
        args->GainedFame = 1;
        screen->Show(args);
        Frames(70);
        if (!completedBefore) {
            EXPECT_FALSE(point->Showing()) << "the tutorial comes first";
            ASSERT_TRUE(Playing(fame));
            for (int i = 0; i < 1200 && Playing(fame); ++i) {
                if (fame->cinematics->IsPaused() && Up(fame->continueBtn))
                    fame->continueBtn->onClick.Invoke();
                Frames(1);
            }
            EXPECT_EQ(completions, 1);
            Frames(2);
        }
        EXPECT_TRUE(point->Showing());
        engine::Engine::Destroy(o);
        Frames(1);
    }
}

}  // namespace
