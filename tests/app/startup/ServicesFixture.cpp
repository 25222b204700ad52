/*
 * Gives service tests a clean start and access to the files the local services use. Startup state
 * is reset on both sides of a test, so nothing passes from one to the next.
 */
#include "app/startup/ServicesFixture.h"

#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/ServiceScript.h"
#include "support/StartupState.h"

namespace testsupport {

using namespace engine::services;

void FakePlayGames::Authenticate(SignInInteractivity, AuthenticateCallback callback) {
    engine::Engine::Post([this, callback] {
        // Only status 0 signs in. The flag is set before the callback, so the callback already
        // sees the new state.
        signedIn = status == 0;
        callback(static_cast<SignInStatus>(status));
    });
}

void ServicesFixture::SetUp() {
    UiTest::SetUp();
    ResetStartupState();
}

void ServicesFixture::TearDown() {
    UiTest::TearDown();
    ResetStartupState();
}

std::vector<nlohmann::json> ServicesFixture::AnalyticsLines() {
    std::vector<nlohmann::json> lines;
    // No file means that nothing was reported yet, which counts as no lines.
    if (!engine::Files::Exists(LocalAnalytics::FilePath())) return lines;
    std::istringstream in(engine::Files::ReadAll(LocalAnalytics::FilePath()));
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

void ServicesFixture::WriteServiceScript(const std::string& name, const std::string& text) const {
    // The folder has to exist before the script is written into it.
    engine::Files::CreateDirectories(DataDir() + "/services");
    engine::Files::WriteAtomic(ServiceScript::PathOf(name), text);
}

}  // namespace testsupport
