/*
 * Drives the map tutorial over a built menu scene and checks when its cut scene starts and what
 * its two overlay buttons do. SetUp() builds the menu, Tutorial() assembles the tutorial by hand
 * on top of it, and the tests then change the money or the current world, fire the menu's return
 * event and click the overlay buttons. PlayToMarker() runs frames up to the pause at which the
 * next button is pressed. Tutorial() also fills the fixture's cinematics pointer, so it has to run
 * before PlayToMarker() or a check on the cut scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/GameValues.h"
#include "content/ui/MenuTemplates.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/sequencer/SignalReceiver.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/BountyTestSupport.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "support/EngineTest.h"
#include "support/StartupState.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"
#include "tutorials/menu/MapTutorial.h"
#include "ui/MenuBase.h"
#include "ui/MenuNavigation.h"
#include "ui/bounty/BountyWorldUI.h"
#include "ui/bounty/BountyWorldsUIManager.h"
#include "ui/connectors/UIRecttransformConnector.h"
#include "ui/menus/MainMenu.h"

namespace {

using engine::SceneObject;
using Utilities::Tutorial::MapTutorial;

// The menu scene over the shipped catalogue (worlds priced 0, 15k and 120k) and the map tutorial over
// it, with a cut scene that pauses at two dialogue markers (1 and 2 s of 30 s).
class MapTutorialTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::ResetStartupState();
        GameValues::Initialize();
        UserInfo::LoadData();
        Frames(2);
        // The menu comes last, over user data that is already loaded. Tutorial() depends on this
        // scene for MainMenu::Instance() and for the worlds manager it looks up.
        engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(5);
    }
    void TearDown() override {
        testsupport::ResetStartupState();
        EngineTest::TearDown();
    }

    MapTutorial* Tutorial() {
        SceneObject* o = SceneObject::Create("Map Tutorial");
        // Kept inactive until the components are wired, so that the tutorial wakes with its
        // references set.
        o->SetActive(false);
        auto* director = o->AddComponent<engine::SequencePlayer>();
        auto sequence = std::make_shared<engine::SequenceAsset>();
        sequence->markers = {{1.0, dialogue}, {2.0, dialogue}};
        sequence->duration = 30.0;
        director->playableAsset = sequence;
        cinematics = o->AddComponent<Cinematics::CinematicsTutorialMode>();
        cinematics->director = director;
        cinematics->dialogueSignalAsset = dialogue;
        cinematics->dialogueSignalReciever = o->AddComponent<engine::SignalReceiver>();
        auto* tutorial = o->AddComponent<MapTutorial>();
        tutorial->id = "map";
        tutorial->cinematics = cinematics;
        tutorial->mainMenu = MainMenu::Instance();
        tutorial->openMapBtn = SceneObject::Create("Open Map Overlay")->AddComponent<engine::Button>();
        tutorial->buyMapButton = SceneObject::Create("Buy Overlay")->AddComponent<engine::Button>();
        SceneObject* pointer = SceneObject::Create("Pointer");
        pointer->AddComponent<engine::RectTransform>();
        tutorial->buyBtnConnector = pointer->AddComponent<Utilities::UI::UIRecttransformConnector>();
        // front() needs a non-empty result, so the menu scene must hold at least one worlds
        // manager.
        tutorial->mapUI = engine::Engine::FindObjectsOfType<BountyWorldsUIManager>().front();
        o->SetActive(true);
        Frames(2);
        return tutorial;
    }
    // Plays the cut scene up to its next dialogue marker.
    void PlayToMarker() {
        // The bound makes a cut scene that never pauses fail the assertion instead of hanging the
        // test. If it is already paused the loop ends at once, so the previous pause must have
        // been released by a click first.
        for (int i = 0; i < 200 && !cinematics->IsPaused(); ++i)
            Frames(1);
        ASSERT_TRUE(cinematics->IsPaused());
    }
    static void SetMoney(long amount) {
        UserInfo::MoneyManagement()->SetMoney(amount, {}, {});
        Frames(1);
    }
    static int32_t World() { return testprogression::CurrentWorldIndex(); }
    static void ReturnToMenu() {
        MainMenu::Instance()->OnReturnToMenu.Invoke();
        Frames(1);
    }

    std::shared_ptr<const engine::SignalAsset> dialogue =
        std::make_shared<engine::SignalAsset>(engine::SignalAsset{"Dialogue"});
    Cinematics::CinematicsTutorialMode* cinematics = nullptr;
};

// It starts once the cached money covers the next world, and never in the last world.
TEST_F(MapTutorialTest, ItWaitsUntilTheNextWorldIsAffordable) {
    // One below the 15000 that world 1 costs.
    SetMoney(14999);
    Tutorial();
    EXPECT_FALSE(cinematics->IsPlaying());
    SetMoney(15000);
    // World 2 is the last of the three, and the money set next covers all prices, so only the
    // missing next world can hold the tutorial back.
    BountyManager::Instance().SetCurrentWorld(2, {}, {});
    SetMoney(1000000);
    ReturnToMenu();
    EXPECT_FALSE(cinematics->IsPlaying()) << "no world after the last";
    BountyManager::Instance().SetCurrentWorld(0, {}, {});
    ReturnToMenu();
    EXPECT_TRUE(cinematics->IsPlaying());
}

// The overlay opens the map and points at the next world's buy button; the overlay buy makes that
// world current once, without charging.
TEST_F(MapTutorialTest, ItOpensTheMapAndMakesTheNextWorldCurrent) {
    // Exactly the price, so equality has to count as affordable.
    SetMoney(15000);
    MapTutorial* tutorial = Tutorial();
    ASSERT_TRUE(cinematics->IsPlaying());
    PlayToMarker();
    tutorial->openMapBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu->menuId, "map");
    EXPECT_FALSE(cinematics->IsPaused()) << "the dialogue reads on";
    EXPECT_EQ(tutorial->worldToBuyIndex, 1);
    ASSERT_TRUE(tutorial->currentWorldUI);
    EXPECT_EQ(tutorial->currentWorldUI->Index(), 1);
    EXPECT_EQ(tutorial->buyBtnConnector->target.Get(), tutorial->currentWorldUI->btnRT.Get());

    PlayToMarker();
    tutorial->buyMapButton->onClick.Invoke();
    tutorial->buyMapButton->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(World(), 1);
    EXPECT_FALSE(cinematics->IsPaused());
    EXPECT_EQ(UserInfo::Money(), 15000) << "the tutorial charges nothing itself";
    // While world 1 is current, buying it again would change nothing. From world 0, a click that
    // still acted would show as 1.
    BountyManager::Instance().SetCurrentWorld(0, {}, {});
    tutorial->buyMapButton->onClick.Invoke();
    EXPECT_EQ(World(), 0) << "bought once";
}

}  // namespace
