#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/login/LoginManager.h"
#include "app/services/RemoteConfigManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/IPlayGamesClient.h"
#include "platform/services/PlayGames.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/SavedGames.h"
#include "support/UiTest.h"

namespace testsupport {

// A games-service client that answers every sign-in a frame later with the status it is given.
class FakePlayGames : public engine::services::IPlayGamesClient {
public:
    int status = 0;  // any number, also ones the service does not define
    int signOuts = 0;
    bool signedIn = false;
    void Authenticate(engine::services::SignInInteractivity, AuthenticateCallback callback) override;
    void SignOut() override {
        ++signOuts;
        signedIn = false;
    }
    bool IsAuthenticated() const override { return signedIn; }
    engine::services::LocalPlayer LocalUser() const override {
        return signedIn ? engine::services::LocalPlayer{"id-ada", "Ada"} : engine::services::LocalPlayer{};
    }
};

// Every service holder on a fresh stand-in and a fresh sign-in provider, for each test.
class ServicesFixture : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The lines of analytics.jsonl.
    static std::vector<nlohmann::json> AnalyticsLines();
    // Writes services/<name> in the data folder.
    void WriteServiceScript(const std::string& name, const std::string& text) const;
};

}  // namespace testsupport
