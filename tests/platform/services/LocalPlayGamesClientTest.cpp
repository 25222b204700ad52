/*
 * Signs a player in and out through the local Play Games client and checks that the saved games
 * follow. Each test starts with no client instance and an empty account, then describes the
 * account in code or in a sign-in script before asking for the client. Answers arrive in a later
 * frame, so sign-ins go through a helper that runs frames and returns the status. The
 * interactivity matters: an automatic try can be cancelled where one the player asks for succeeds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Files.h"
#include "platform/services/LocalPlayGamesClient.h"
#include "platform/services/LocalSavedGames.h"
#include "platform/services/PlayGames.h"
#include "platform/services/SavedGames.h"
#include "platform/services/ServiceScript.h"
#include "support/EngineTest.h"

namespace {
using namespace engine::services;

class LocalPlayGamesClientTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Installed before a client is asked for, and kept in the fixture so that the tests can
        // see whether sign-in reaches the saved games.
        saved = std::make_shared<LocalSavedGames>(DataDir() + "/cloud", "phone");
        SavedGames::SetInstance(saved);
        PlayGames::SetInstance(nullptr);
        PlayGames::ConfigureLocalAccount({});
    }
    void TearDown() override {
        // The instances and the account are shared by the whole process, so they are cleared for
        // the next test.
        SavedGames::SetInstance(nullptr);
        PlayGames::SetInstance(nullptr);
        PlayGames::ConfigureLocalAccount({});
        EngineTest::TearDown();
    }
    // Authenticates and runs frames until the answer is in.
    static std::optional<SignInStatus> SignIn(IPlayGamesClient& client, SignInInteractivity interactivity) {
        // The callback writes into this local, so the answer has to come within the frames run
        // below.
        std::optional<SignInStatus> answer;
        client.Authenticate(interactivity, [&](SignInStatus s) { answer = s; });
        EXPECT_FALSE(answer) << "answered inside the call";
        // Three frames are enough for the slowest answer used here, the script's two frames. An
        // answer still outstanding shows up as an empty optional, which equals no status.
        Frames(3);
        return answer;
    }
    std::shared_ptr<LocalSavedGames> saved;
};

TEST_F(LocalPlayGamesClientTest, AccountSignsInTheSavedGamesAndOutAgain) {
    PlayGames::ConfigureLocalAccount({"Ada", false});
    auto& client = PlayGames::Instance();
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptOnce), SignInStatus::Success);
    EXPECT_TRUE(client.IsAuthenticated());
    EXPECT_EQ(client.LocalUser().userName, "Ada");
    EXPECT_EQ(saved->UserName(), "Ada");
    client.SignOut();
    EXPECT_FALSE(client.IsAuthenticated());
    EXPECT_FALSE(saved->IsAuthenticated());
    EXPECT_TRUE(client.LocalUser().id.empty());
    // Signed out, the player is not signed straight back in: the automatic sign-in that follows is
    // cancelled; the sign-in menu's own try (automatic again), or one the player asks for, signs in.
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptOnce), SignInStatus::Canceled);
    EXPECT_FALSE(client.IsAuthenticated());
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptOnce), SignInStatus::Success);
    client.SignOut();
    // The player's own request succeeds straight after signing out, and the automatic try after it
    // is not cancelled either.
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptAlways), SignInStatus::Success);
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptOnce), SignInStatus::Success);
    EXPECT_EQ(saved->UserName(), "Ada");
}

TEST_F(LocalPlayGamesClientTest, GuestCancelsTheAutomaticSignInOnly) {
    // With the flag set, the automatic try is cancelled without a sign-out before it.
    PlayGames::ConfigureLocalAccount({"Ada", true});
    auto& client = PlayGames::Instance();
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptOnce), SignInStatus::Canceled);
    EXPECT_FALSE(saved->IsAuthenticated());
    // The player asks to sign in from the menu: the prompt is accepted.
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptAlways), SignInStatus::Success);
}

TEST_F(LocalPlayGamesClientTest, ScriptFileFailsByStatusNameThenSignsIn) {
    engine::Files::CreateDirectories(DataDir() + "/services");
    // The player's name comes from the script here, since the fixture left the account empty. The
    // failure is used up after two tries, so the third one signs in.
    engine::Files::WriteAtomic(ServiceScript::PathOf("sign-in.json"),
                               R"({"player": "Bo", "answerFrames": 2,
                                   "outcomes": [{"status": "NetworkError", "times": 2}]})");
    auto& client = PlayGames::Instance();
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptOnce), SignInStatus::NetworkError);
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptOnce), SignInStatus::NetworkError);
    EXPECT_FALSE(client.IsAuthenticated());
    EXPECT_EQ(SignIn(client, SignInInteractivity::CanPromptOnce), SignInStatus::Success);
    EXPECT_EQ(client.LocalUser().userName, "Bo");
}

TEST_F(LocalPlayGamesClientTest, BrokenScriptIsLoggedAndIgnored) {
    engine::Files::CreateDirectories(DataDir() + "/services");
    // "Nope" is no sign-in status. The whole script is dropped with a log entry, and the account
    // set in code decides instead.
    engine::Files::WriteAtomic(ServiceScript::PathOf("sign-in.json"),
                               R"({"outcomes": [{"status": "Nope"}]})");
    PlayGames::ConfigureLocalAccount({"Ada", false});
    EXPECT_EQ(SignIn(PlayGames::Instance(), SignInInteractivity::CanPromptOnce), SignInStatus::Success);
    EXPECT_TRUE(Logged("The sign-in script is not used"));
}

}  // namespace
