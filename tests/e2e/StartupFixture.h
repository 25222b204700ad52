#pragma once
#include <optional>
#include <string>
#include <vector>

#include "GameMain.h"
#include "app/login/ErrorScreenUI.h"
#include "app/startup/Initializer.h"
#include "platform/core/Event.h"
#include "support/EngineTest.h"

namespace testsupport {

// Starts the game headless as the executable does (the start-up hook, the real scenes from the content)
// on a data folder, and runs its frames. Each Start is a new process as far as the game can tell.
class StartupFixture : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A data folder ("phone-a") beside the others, sharing their cloud folder.
    std::string Phone(const std::string& name) const;
    // Starts the game on `data` and runs until "Game" opens or the error screen shows (at most `frames`).
    void Start(const std::string& data, std::optional<std::string> player = std::nullopt, bool guest = false,
               int frames = 300);
    // Starts the game on `data` without running a frame.
    void Launch(const std::string& data, std::optional<std::string> player = std::nullopt,
                bool guest = false);
    // Runs frames until "Game" opens or the error screen shows.
    void RunUntilSettled(int frames = 300);
    void WriteServiceScript(const std::string& data, const std::string& name, const std::string& text) const;

    bool InGame() const;
    ErrorScreenUI* ErrorScreen() const;
    // The text id of the error screen while it is shown, else empty.
    std::string ShownError() const;
    Initializer* StartInitializer() const;
    // The Initializer's steps seen since the start, one entry per change.
    std::vector<std::string> steps;
    int gameOpenings = 0;

private:
    engine::Subscription sceneWatch_, stepWatch_;
};

}  // namespace testsupport
