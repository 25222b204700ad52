/*
 * Drives scene changes one simulated frame at a time and checks when the loading overlay covers
 * them. The fixture registers a "Menu" scene whose button counts presses, instantiates the "App"
 * template and keeps a pointer to the overlay that comes with it. The tests then request a scene
 * through SceneActionsManager or a loader component, step frames, and read the overlay, the
 * current scene and the press count. An expectation straight after a call is about what happens
 * within that call; one after Frames is about what needs time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/scenes/GameValues.h"
#include "app/scenes/LoadGameScene.h"
#include "app/scenes/LoadLevelFromInspector.h"
#include "app/scenes/LoadSceneFromObject.h"
#include "match/levels/LevelManagerInfo.h"
#include "app/scenes/SceneActionsManager.h"
#include "app/scenes/SwitchSceneAnimations.h"
#include "app/startup/ServicesFixture.h"
#include "match/levels/LevelManagerInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"

namespace {

// The "App" template on a fresh engine, and a scene "Menu" with a full-screen button to press.
class SceneSwitchTest : public testsupport::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::SceneManager::Register("Menu", [this] {
            auto* menu =
                AddImage(*root, "Menu Button", {0, 0}, {1920, 1080})->Owner().AddComponent<engine::Button>();
            // The count is kept in the fixture and not in the scene, so presses add up over
            // several loads of "Menu".
            menu->onClick.AddListener([this] { ++menuClicks; });
        });
        // The "Menu" builder adds its image to root, so root has to survive the very scene change
        // that runs the builder.
        engine::Engine::KeepAcrossScenes(*root);  // the test's canvas and event system
        engine::Templates::Instantiate("App");
        Frames(1);
        overlay = SwitchSceneAnimations::Instance.Get();
        // A fatal failure in SetUp skips the test body, so Shown never dereferences a null
        // overlay.
        ASSERT_NE(overlay, nullptr);
    }
    bool Shown() const { return overlay->animator->Showing(); }
    int menuClicks = 0;
    SwitchSceneAnimations* overlay = nullptr;
};

TEST_F(SceneSwitchTest, LoadingScreenCoversTheLoadAndBlocksThePointerUntilHidden) {
    SceneActionsManager::LoadSceneWithLoadingScreen("Menu");
    EXPECT_TRUE(Shown());
    Frames(60);  // in, load, out
    EXPECT_EQ(SceneActionsManager::CurrentScene(), "Menu");
    EXPECT_FALSE(Shown());
    Click({960, 540});
    EXPECT_EQ(menuClicks, 1);

    // While the overlay is up nothing behind it takes a press; the caller decides when it goes.
    SceneActionsManager::FinishAction finish;
    // The callback receives the finishing action in place of the automatic hide. It is copied into
    // finish, so the overlay stays up until the test calls it.
    SceneActionsManager::LoadSceneWithLoadingScreen(
        "Menu", [&](auto out) { finish = out; }, true);
    EXPECT_TRUE(Shown()) << "skipIntro shows the overlay at once";
    Frames(10);
    ASSERT_TRUE(finish) << "the load completed and handed over the finishing action";
    Click({960, 540});
    EXPECT_EQ(menuClicks, 1);
    finish();
    // The hide is animated, so the press that brings the count from 1 to 2 is made only after
    // these frames.
    Frames(30);
    Click({960, 540});
    EXPECT_EQ(menuClicks, 2);
}

TEST_F(SceneSwitchTest, OverlayInAndOutCompletions) {
    int done = 0;
    overlay->In([&] { ++done; }, true);
    EXPECT_EQ(done, 1) << "a skipped show completes within the call";
    overlay->In([&] { ++done; }, false);
    EXPECT_EQ(done, 2) << "already shown: at once, no second show";
    overlay->Out([&] { ++done; });
    EXPECT_EQ(done, 2);
    Frames(30);
    EXPECT_EQ(done, 3);
    // The overlay is hidden by now, so this show is animated and completes on a later frame.
    // Adding 10 marks its completion apart from the others: 3 becomes 13.
    overlay->In([&] { done += 10; }, false);
    Frames(30);
    EXPECT_EQ(done, 13);
    overlay->Out({});
    Frames(30);
    // A skipped show does not run the completion of the earlier animated one again.
    overlay->In({}, true);
    EXPECT_EQ(done, 13);
}

TEST_F(SceneSwitchTest, LoadWhileTheOverlayIsShownLoadsWithoutASecondShow) {
    overlay->In({}, true);
    int starts = 0;
    // The signal also fires for hides, with false. Only shows are counted, so a hide starting
    // within the next frames leaves the count at 0.
    overlay->animator->OnStartAnimation.Subscribe([&](bool show) { starts += show ? 1 : 0; });
    SceneActionsManager::LoadSceneWithLoadingScreen("Menu");
    Frames(3);
    EXPECT_EQ(SceneActionsManager::CurrentScene(), "Menu");
    EXPECT_EQ(starts, 0);
}

TEST_F(SceneSwitchTest, LoadSceneFromObjectUsesTheOverlayUnlessTold) {
    auto* loader = engine::SceneObject::Create("Loader")->AddComponent<LoadSceneFromObject>();
    loader->sceneName = "Menu";
    // The same loader is used for a second load, so it must not go away with the scene it was
    // created in.
    engine::Engine::KeepAcrossScenes(loader->Owner());
    loader->Load(false);
    EXPECT_FALSE(Shown());
    Frames(3);
    EXPECT_EQ(SceneActionsManager::CurrentScene(), "Menu");
    loader->Load();
    EXPECT_TRUE(Shown());
}

TEST_F(SceneSwitchTest, SecondSwitcherAndOverlayRemoveThemselves) {
    engine::Templates::Instantiate("App");
    Frames(1);
    EXPECT_EQ(SwitchSceneAnimations::Instance.Get(), overlay);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<SwitchSceneAnimations>().size(), 1u);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<SceneActionsManager>().size(), 1u);
}

TEST_F(SceneSwitchTest, LoadGameSceneOpensGameBehindTheOverlayThenItsLevel) {
    GameValues::Initialize();
    LevelManagerInfo& registry = LevelManagerInfo::Require();
    std::vector<std::string> seen;
    const auto opened = registry.OnLoadLevel.Subscribe([&](const LevelManagerInfo::LevelPtr& level) {
        // Scene and overlay are noted at the moment of the event. After the sixty frames the
        // overlay is gone, and the order could no longer be read.
        seen.push_back(SceneActionsManager::CurrentScene() + (Shown() ? " covered: " : " open: ") +
                       level->id);
    });
    auto level = std::make_shared<LevelInfo>();
    level->id = "test-level";
    auto* starter = engine::SceneObject::Create("Start")->AddComponent<LoadGameScene>();
    starter->level = level;
    Frames(1);
    EXPECT_TRUE(Shown()) << "the overlay is up at once";
    Frames(60);
    EXPECT_EQ(seen, std::vector<std::string>{"Game covered: test-level"});
    EXPECT_FALSE(Shown()) << "and goes once the level is asked for";
    EXPECT_EQ(registry.PlayingLevel(), level);

    auto* button = engine::SceneObject::Create("Designer")->AddComponent<LoadLevelFromInspector>();
    button->Load();
    EXPECT_TRUE(Logged("none was given"));
    button->level = level;
    button->Load();
    EXPECT_EQ(seen.size(), 2u);
    // The handler writes to the local list, so it is removed before that list goes out of scope.
    registry.OnLoadLevel.Unsubscribe(opened);
    registry.UnloadLevel();
}

TEST_F(SceneSwitchTest, RegistryIsTheFirstGameValuesUnderData) {
    GameValues::Initialize();
    ASSERT_NE(GameValues::Instance(), nullptr);
    EXPECT_NE(GameValues::Instance()->PlayerCreator(), nullptr);
    EXPECT_NE(GameValues::Instance()->SkinsDB(), nullptr);
    // The resources path outlives this test, so it is saved here and put back below. EXPECT_THROW
    // lets the test run on after a failure, which keeps that restore from being skipped.
    const std::string resources = engine::Application::ResourcesPath();
    engine::Application::SetResourcesPath(DataDir());
    EXPECT_THROW(GameValues::Initialize(), std::out_of_range);
    engine::Application::SetResourcesPath(resources);
}

}  // namespace
