/*
 * Drives the level registry frame by frame and checks what a load builds, when set-up happens and
 * which events it raises. Loading a level makes a root whose children appear over several frames;
 * the characters come only after the loaded callback has run. The other tests play the loaded
 * bounty match through injected input, swap one level for another, and resolve loader settings
 * through a chain of overrides. The registry outlives each test, so handlers left on it or on the
 * ready-events relay would reach into later tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "combat/weapons/WeaponBase.h"
#include "match/loading/GameLoaderOverrideInfo.h"
#include "match/loading/OnGameReadyEvents.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace {

using matchtest::MatchTest;
using Names = std::vector<std::string>;

TEST_F(MatchTest, TheBountyLevelBuildsOneChildAFrameAndSetsUpInTheEighthAfterTheLoadedMoment) {
    int64_t loadedFrame = -1;
    // Starts true so that the check below fails if the callback never runs, not only if characters
    // already exist.
    bool charactersAtLoad = true;
    OnGameReadyEvents::InstanceOrNew();
    const auto loaded = OnGameReadyEvents::SubscribeToLoad([&] {
        loadedFrame = engine::Time::FrameCount();
        charactersAtLoad = GameManagerBounty::Instance() && GameManagerBounty::Instance()->Player;
    });
    const int64_t start = engine::Time::FrameCount();
    registry->LoadLevel(bounty);
    engine::SceneObject* root = Root();
    ASSERT_NE(root, nullptr);
    // Entry 0 is what LoadLevel builds before any frame has run, since the loop compares first and
    // steps afterwards. Entry 3 is therefore the tree after three frames, and the loop leaves four
    // frames run.
    const std::vector<Names> perFrame = {
        {"Required"},
        {"Required", "GameManager"},
        {"Required", "GameManager", "Pause", "HUD_Manager"},
        {"Required", "GameManager", "Pause", "HUD_Manager", "FinishGameScreen", "Tutorial"},
    };
    for (size_t i = 0; i < perFrame.size(); ++i) {
        EXPECT_EQ(Children(*root), perFrame[i]) << "frame " << i + 1;
        Frames(1);
    }
    const Names whole = {"Required",         "GameManager", "Pause",           "HUD_Manager",
                         "FinishGameScreen", "Tutorial",    "LevelEnvironment"};
    EXPECT_EQ(Children(*root), whole);
    // Four frames have run, so two more reach start + 6, one short of the set-up.
    Frames(2);
    EXPECT_EQ(loadedFrame, -1) << "set up before the eighth frame";
    EXPECT_EQ(GameManagerBounty::Instance()->Player.Get(), nullptr);
    Frames(1);
    // The frame of the LoadLevel call counts as the first, which makes start + 7 the eighth.
    EXPECT_EQ(loadedFrame, start + 7);
    EXPECT_FALSE(charactersAtLoad) << "the loaded moment comes before the set-up";
    // The player wears the current skin, whose look is made a frame after the set-up asked for it.
    Frames(1);
    EXPECT_NE(GameManagerBounty::Instance()->Player.Get(), nullptr);
    // The match has started, and the bounty's tutorial runner, with no step to run, has removed itself.
    EXPECT_EQ(Children(*root), (Names{"Required", "GameManager", "Pause", "HUD_Manager", "FinishGameScreen",
                                      "LevelEnvironment"}));
    // The callback writes to this test's locals by reference, so it must not outlive them.
    OnGameReadyEvents::UnsubscribeFromLoad(loaded);
}

// The player plays the bounty match by hand: a click beside the move area fires, W hops.
TEST_F(MatchTest, TheBountyMatchTakesThePlayersTouchesAndKeys) {
    GameManagerBounty& match = PlayToTheFight();
    ASSERT_TRUE(match.Player);
    PlayerController& player = *match.Player;
    ASSERT_NE(player.Weapon(), nullptr);
    const int32_t full = player.Weapon()->CurrentBullets();
    auto inject = [](engine::InputEvent::Type type, glm::vec2 position) {
        engine::InputEvent e;
        e.type = type;
        e.position = position;
        engine::Input::Inject(e);
    };
    const glm::vec2 enemySide{900, 360};
    inject(engine::InputEvent::Type::MouseMove, enemySide);
    inject(engine::InputEvent::Type::FingerDown, enemySide);
    // A frame runs between press and release so that the press is handled while the finger is
    // still down.
    Frames(1);
    inject(engine::InputEvent::Type::FingerUp, enemySide);
    Frames(2);
    EXPECT_LT(player.Weapon()->CurrentBullets(), full) << "the click did not fire";

    const float height = player.Owner().Position().y;
    engine::InputEvent key;
    key.type = engine::InputEvent::Type::KeyDown;
    key.key = engine::Key::W;
    engine::Input::Inject(key);
    Frames(1);
    key.type = engine::InputEvent::Type::KeyUp;
    engine::Input::Inject(key);
    Frames(20);
    EXPECT_GT(player.Owner().Position().y, height + 0.5f) << "W did not hop";
}

TEST_F(MatchTest, TwoLoadsCloseTheFirstLevelOpenTheSecondAndLeaveBothTrees) {
    registry->UnloadLevel();  // the registry lives for the whole run: an earlier test's level may be open
    std::vector<std::string> events;
    registry->OnUnloadLevel.Subscribe(
        [&](const LevelManagerInfo::LevelPtr& l) { events.push_back("unload " + l->id); });
    registry->OnLoadLevel.Subscribe(
        [&](const LevelManagerInfo::LevelPtr& l) { events.push_back("load " + l->id); });
    registry->UnloadLevel();
    registry->RestartLevel();
    EXPECT_TRUE(events.empty()) << "nothing open: nothing to close or restart";
    // A clone takes the new id, leaving the shared bounty asset as later tests expect it.
    auto second = engine::CloneAsset(*bounty);
    second->id = "second";
    registry->LoadLevel(bounty);
    registry->LoadLevel(second);
    // Loading over an open level closes that one first, hence the unload between the two loads.
    EXPECT_EQ(events, (std::vector<std::string>{"load bounty", "unload bounty", "load second"}));
    // Closing a level raises its event but does not destroy its tree, so both roots are still
    // found.
    int roots = 0;
    engine::Engine::ForEachObject([&](engine::SceneObject& o) { roots += o.Name() == "Level Loader"; });
    EXPECT_EQ(roots, 2);
    EXPECT_EQ(registry->PlayingLevel(), second);
    bool called = false;
    // Even for the level being played, completion here neither calls back nor adds a record.
    registry->CompleteLevel("second", [&](const LevelManagerInfo::LevelPtr&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(registry->CompletedLevels().empty());
    EXPECT_EQ(registry->CurrentLevelToComplete(), nullptr);
    // Both handlers hold a reference to the local event list, while the registry lives on.
    registry->OnUnloadLevel.Clear();
    registry->OnLoadLevel.Clear();
}

TEST_F(MatchTest, AnOverrideTakesWhatItLacksFromTheOverriddenAndAlwaysItsFrameRates) {
    auto base = engine::AssetDatabase::Load<GameLevelLoaderInfo>("Data/Levels/BountyLoader");
    GameLoaderOverrideInfo over;
    over.toOverride.asset = base;
    over.pauseMenu = "Other Pause";
    over.fpsController = FPSControllerSettings{10, 20};
    EXPECT_EQ(over.HUD().Name(), "Match HUD");
    EXPECT_EQ(over.PauseMenu().Name(), "Other Pause");
    EXPECT_EQ(over.SceneName(), "Game");
    ASSERT_NE(over.FPS(), nullptr);
    // The override's own 10 and 20 are passed over in favour of the base's frame rates, unlike its
    // pause menu, which wins.
    EXPECT_EQ(over.FPS()->gameplayFPSTarget, base->FPS()->gameplayFPSTarget);
    // Two links deep: the pause menu is found in the middle description, the environment only in
    // the base at the end.
    GameLoaderOverrideInfo chained;
    chained.toOverride.asset = std::make_shared<GameLoaderOverrideInfo>(over);
    EXPECT_EQ(chained.PauseMenu().Name(), "Other Pause");
    EXPECT_EQ(chained.Environment().Name(), "Arena");
}

TEST_F(MatchTest, ADescriptionWithoutAManagerStopsTheBuildWithAnError) {
    // Loader and level are both cloned, so emptying the manager cannot spoil the assets other
    // tests load.
    auto broken = engine::CloneAsset(*bounty->loader);
    broken->gameManager = {};
    auto level = engine::CloneAsset(*bounty);
    level->loader.asset = broken;
    registry->LoadLevel(level);
    // Ten frames exceed the eight a whole load takes, so a child that was merely late would show
    // up here.
    Frames(10);
    EXPECT_EQ(Children(*Root()), (Names{"Required"}));
    EXPECT_TRUE(Logged("names no \"GameManager\""));
}

}  // namespace
