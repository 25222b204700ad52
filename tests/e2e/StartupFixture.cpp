/*
 * Starts the headless game inside the test process and follows it from outside through two
 * subscriptions, one on loaded scenes and one on log lines. Launch wipes the engine and the
 * start-up state, renews both subscriptions and starts the game; RunUntilSettled then drives
 * frames until the game or an error shows. The queries look up live scene objects at each call, so
 * they describe the current frame only.
 */
#include "e2e/StartupFixture.h"

#include <cstdlib>

#include "app/scenes/SceneActionsManager.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/StartupState.h"

namespace testsupport {

// The environment variable is cleared so that a value set in the developer's shell cannot reach
// the game under test.
void StartupFixture::SetUp() {
    EngineTest::SetUp();
    ::unsetenv("TUSKVALE_CLOUD");
    ResetStartupState();
}

// The subscriptions go first because their callbacks write to this fixture, which must not be
// called once it is gone.
void StartupFixture::TearDown() {
    engine::SceneManager::OnSceneLoaded().Unsubscribe(sceneWatch_);
    engine::Log::OnMessage().Unsubscribe(stepWatch_);
    EngineTest::TearDown();
    ResetStartupState();
}

std::string StartupFixture::Phone(const std::string& name) const {
    return engine::Files::Join(DataDir(), name);
}

void StartupFixture::Start(const std::string& data, std::optional<std::string> player, bool guest,
                           int frames) {
    Launch(data, std::move(player), guest);
    RunUntilSettled(frames);
}

void StartupFixture::Launch(const std::string& data, std::optional<std::string> player, bool guest) {
    // The previous run is torn down before its records are cleared, so that nothing it still
    // reports can end up in the new run's steps or gameOpenings.
    engine::Engine::Reset();
    ResetStartupState();
    steps.clear();
    gameOpenings = 0;
    engine::SceneManager::OnSceneLoaded().Unsubscribe(sceneWatch_);
    // Both watches are set before StartGame, or scenes and steps reported during the start itself
    // would be missed.
    sceneWatch_ = engine::SceneManager::OnSceneLoaded().Subscribe([this](const std::string& name) {
        if (name == "Game") ++gameOpenings;
    });
    engine::Log::OnMessage().Unsubscribe(stepWatch_);
    stepWatch_ = engine::Log::OnMessage().Subscribe([this](engine::LogLevel, const std::string& line) {
        static const std::string mark = "Start-up step: ";
        // Steps are read from the log: "Start-up step: loading.login" is stored as
        // "loading.login", and other lines are ignored.
        if (line.starts_with(mark)) steps.push_back(line.substr(mark.size()));
    });
    game::LaunchOptions options;
    options.dataPath = data;
    options.headless = true;
    options.player = std::move(player);
    options.guest = guest;
    // ASSERT returns from Launch only; a caller such as Start still carries on with its next line.
    ASSERT_FALSE(game::StartGame(true, options).has_value()) << "the game did not start";
}

// Running out of frames is not reported as a failure, so a test has to check InGame or ShownError
// afterwards. With the default of 300, at most 330 frames run.
void StartupFixture::RunUntilSettled(int frames) {
    for (int i = 0; i < frames && !InGame() && ShownError().empty(); ++i) {
        Frames(1);
    }
    Frames(30);  // the overlay's way out, and anything that would still come
}

void StartupFixture::WriteServiceScript(const std::string& data, const std::string& name,
                                        const std::string& text) const {
    engine::Files::CreateDirectories(engine::Files::Join(data, "services"));
    engine::Files::WriteAtomic(engine::Files::Join(engine::Files::Join(data, "services"), name), text);
}

bool StartupFixture::InGame() const {
    return engine::SceneManager::ActiveScene().Name() == "Game";
}

ErrorScreenUI* StartupFixture::ErrorScreen() const {
    return engine::Engine::FindObjectOfType<ErrorScreenUI>();
}

// The screen object can exist while it is hidden, so its errorId counts only while the animation
// says it is showing.
std::string StartupFixture::ShownError() const {
    ErrorScreenUI* screen = ErrorScreen();
    return screen && screen->anim && screen->anim->Showing() ? screen->errorId : std::string();
}

Initializer* StartupFixture::StartInitializer() const {
    return engine::Engine::FindObjectOfType<Initializer>();
}

}  // namespace testsupport
