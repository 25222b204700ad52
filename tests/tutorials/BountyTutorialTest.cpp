/*
 * Follows the bounty tutorial from the main menu to a chosen bounty. The test wires up a menu and
 * a tutorial by hand, presses the overlay play button, waits until the match's offer screen has
 * its cards, and then presses the overlay select button. The overlay is expected to act through
 * the real card: the connector points at it and its own button receives the press. Game values and
 * level information must be set up before the menu is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBounty.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/sequencer/SignalReceiver.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/bounty/BountyAsset.h"
#include "progression/bounty/BountyManager.h"
#include "support/EngineTest.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"
#include "tutorials/menu/BountyTutorial.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountySelectorScreen.h"
#include "ui/bounty/BountySelectorUI.h"
#include "ui/connectors/UIRecttransformConnector.h"
#include "ui/menus/MainMenu.h"

namespace {

using engine::SceneObject;

// The first bounty through the tutorial's own buttons, over the game's bounty level with no bounty
// current: the overlay Play sets the offers and plays, the overlay select takes the offer of bounty 0.
class BountyTutorialTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterContent();
        GameValues::Initialize();
        LevelManagerInfo::Require();
    }
    void TearDown() override {
        // Cleared before the base class resets the engine, the reverse of the order in SetUp.
        GameValues::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(BountyTutorialTest, PlayOffersTheTutorialBountiesAndSelectTakesTheCardOfBountyZero) {
    SceneObject* menuObject = SceneObject::Create("Main Menu");
    // Inactive while it is wired up, so that activation finds the animator and the level already
    // set.
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<MainMenu>();
    menu->animator = menuObject->AddComponent<UIAnimator>();
    menu->gameMode = engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty");
    menuObject->SetActive(true);

    SceneObject* o = SceneObject::Create("Bounty Tutorial");
    o->SetActive(false);
    auto* director = o->AddComponent<engine::SequencePlayer>();
    // The sequence has no content but lasts 30 s, so it can't reach its end in the two frames
    // before the IsPlaying check.
    auto sequence = std::make_shared<engine::SequenceAsset>();
    sequence->duration = 30.0;
    director->playableAsset = sequence;
    auto* cinematics = o->AddComponent<Cinematics::CinematicsTutorialMode>();
    cinematics->director = director;
    cinematics->dialogueSignalReciever = o->AddComponent<engine::SignalReceiver>();
    auto* tutorial = o->AddComponent<Utilities::Tutorial::BountyTutorial>();
    tutorial->id = "bounty";
    tutorial->cinematics = cinematics;
    tutorial->mainMenu = menu;
    tutorial->playBtn = SceneObject::Create("Play Overlay")->AddComponent<engine::Button>();
    tutorial->selectBtn = SceneObject::Create("Select Overlay")->AddComponent<engine::Button>();
    SceneObject* pointer = SceneObject::Create("Pointer");
    pointer->AddComponent<engine::RectTransform>();
    tutorial->bountyConnector = pointer->AddComponent<Utilities::UI::UIRecttransformConnector>();
    o->SetActive(true);
    Frames(2);
    ASSERT_TRUE(cinematics->IsPlaying()) << "no condition: it starts with the menu";

    tutorial->playBtn->onClick.Invoke();
    tutorial->playBtn->onClick.Invoke();  // once
    std::vector<int32_t> offered;
    // No frame runs between this request and the check, so the answer has to arrive before the
    // call returns.
    BountyManager::Instance().GetAvailableBounties([&](const auto& bounties) {
        for (const auto& bounty : bounties)
            offered.push_back(bounty->Index);
    });
    // Compared as a list, so the order of the offers counts as well as their indices.
    EXPECT_EQ(offered, (std::vector<int32_t>{0, 19, 17}));
    EXPECT_TRUE(menu->IsPlaying());

    BountySelectorScreen* offers = nullptr;
    // Waits at most 300 frames, 5 s of game time, and stops at the first frame with a card. The
    // match and its screen are looked up again after each frame because they may not exist yet; if
    // they never appear, the assertion below fails instead of the loop hanging.
    for (int i = 0; i < 300 && !(offers && !offers->selectors.empty()); ++i) {
        Frames(1);
        if (GameManagerBounty* match = GameManagerBounty::Instance())
            offers = match->bountySelectorScreen.Get();
    }
    ASSERT_TRUE(offers && offers->selectors.size() == 3u);
    Frames(2);
    BountySelectorUI* zero = nullptr;
    // Found by bounty index and not by position, so the test doesn't depend on how the cards are
    // laid out.
    for (const auto& card : offers->selectors) {
        if (card && card->bounty && card->bounty->Index == 0) zero = card.Get();
    }
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(tutorial->bountyConnector->target.Get(), zero->connectTo.Get());
    EXPECT_TRUE(tutorial->bountyConnector->onUpdate);

    int presses = 0;
    // Counts presses on the card's own button, so a tutorial that selected the bounty directly,
    // without the card, would leave this at 0.
    zero->selectButton->onClick.AddListener([&] { ++presses; });
    tutorial->selectBtn->onClick.Invoke();
    tutorial->selectBtn->onClick.Invoke();
    EXPECT_EQ(presses, 1) << "the card's own button, once";
    Frames(5);
    // Index 0 is the expected answer, so -1 marks both no current bounty and a callback that never
    // ran.
    int32_t current = -1;
    BountyManager::Instance().GetCurrentBounty(
        [&](const auto& bounty) { current = bounty ? bounty->Index : -1; });
    EXPECT_EQ(current, 0);
}

}  // namespace
