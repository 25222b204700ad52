/*
 * Checks the login provider's contract: which user or error each sign-in status leads to, when
 * callbacks and events run, and what logout and a provider reset do. The fake service's status
 * decides the outcome, and since answers arrive on a later frame, tests step frames before reading
 * results. LoginManager holds the current provider for all callers, so a reset gives a new one
 * without the old user or subscribers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/login/LoginManager.h"
#include "app/startup/ServicesFixture.h"
#include "platform/services/LocalPlayGamesClient.h"
#include "platform/services/LocalSavedGames.h"

namespace {
using namespace Quillmoss::Backend::Login;
using testsupport::FakePlayGames;

class LoginTest : public testsupport::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::services::PlayGames::SetInstance(games);
    }
    LoginPlaySDK& Login() { return LoginManager::AndroidLogin(); }
    // Shared with the service registry, so a test can change the status or read the sign-out count
    // after installation.
    std::shared_ptr<FakePlayGames> games = std::make_shared<FakePlayGames>();
};

TEST_F(LoginTest, AutoLoginOutcomeForEveryStatus) {
    struct Row {
        int status;
        bool guestOnFail;
        const char* user;   // "account", "guest" or "" (no callback)
        const char* error;  // the text id reaching err, or ""
    };
    // Statuses 5 and 1 fall back to the guest when guestOnFail is set and give an error otherwise.
    // The remaining failures give their error even with the flag on, and both 9 and -1 end as the
    // unknown error.
    const Row rows[] = {
        {0, false, "account", ""},
        {0, true, "account", ""},
        {5, true, "guest", ""},
        {1, true, "guest", ""},
        {5, false, "", "error.login.canceled"},
        {1, false, "", "error.login.ui_signin_required"},
        {2, true, "", "error.login.developer_error"},
        {3, true, "", "error.login.network_error"},
        {4, true, "", "error.login.internal_error"},
        {6, true, "", "error.login.already_in_progress"},
        {7, true, "", "error.login.failed"},
        {8, true, "", "error.login.not_authenticated"},
        {9, true, "", "error.login.unknown_error"},
        {-1, true, "", "error.login.unknown_error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("status " + std::to_string(row.status) + (row.guestOnFail ? " guestOnFail" : ""));
        // Each row starts with nobody signed in and no subscribers. Otherwise the handlers of
        // earlier rows, which refer to locals that are gone, would run again.
        LoginManager::Reset();
        games->status = row.status;
        std::string got, error, order;
        int logins = 0;
        Login().OnLogin.Subscribe([&](LoginBase::UserPtr) { ++logins, order += "E"; });
        Login().AutoLogin(
            [&](LoginBase::UserPtr user) {
                // The guest is recognised by being the same object as GuestUser, the account by
                // its name; "other" makes an unexpected user fail the comparison.
                got = user == Login().GuestUser() ? "guest" : user->username == "Ada" ? "account" : "other";
                order += "C";
            },
            [&](const std::exception& e) { error = e.what(); }, row.guestOnFail);
        // Callers may rely on no answer arriving before AutoLogin returns.
        EXPECT_EQ(got, "") << "answered inside the call";
        Frames(2);
        EXPECT_EQ(got, row.user);
        EXPECT_EQ(error, row.error);
        // One login event for a user, whether account or guest, and none for an error.
        EXPECT_EQ(logins, got.empty() ? 0 : 1);
        if (!got.empty()) {
            EXPECT_EQ(order, "CE") << "the caller's callback runs before OnLogin";
        }
        EXPECT_EQ(Login().IsGuest(), got == "guest");
        EXPECT_EQ(Login().IsLoggedAndNotAGuest(), got == "account");
    }
}

TEST_F(LoginTest, SubscribeToLoginCallsAtOnceWhenSignedInAndAgainLater) {
    int calls = 0;
    Login().SubscribeToLogin([&](LoginBase::UserPtr) { ++calls; });
    EXPECT_EQ(calls, 0);
    Login().GuestLogin({}, {});
    EXPECT_EQ(calls, 1);
    int late = 0;
    // Signed in already, so the handler runs during the subscription itself, and the handle is
    // kept for removing it later.
    auto handle = Login().SubscribeToLogin([&](LoginBase::UserPtr) { ++late; });
    EXPECT_EQ(late, 1);
    Login().GuestLogin({}, {});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(late, 2);
    Login().UnsubscribeFromLogin(handle);
    // The third guest login must not reach the removed handler, so its count stays at 2.
    Login().GuestLogin({}, {});
    EXPECT_EQ(late, 2);
}

TEST_F(LoginTest, LogoutCallsBackOnceAndRaisesOnLogOutOnlyForAnAccount) {
    int callbacks = 0, logouts = 0;
    std::string order;
    Login().SubscribeToLogout([&] { ++logouts, order += "E"; });
    Login().Logout([&] { ++callbacks; }, {});  // nobody signed in
    Login().GuestLogin({}, {});
    Login().Logout([&] { ++callbacks; }, {});  // the guest
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(logouts, 0);
    // Neither logout reached the service: with nobody or a guest signed in, only the caller's
    // callback runs.
    EXPECT_EQ(games->signOuts, 0);

    games->status = 0;
    Login().AutoLogin({}, {});
    Frames(2);
    ASSERT_TRUE(Login().IsLoggedAndNotAGuest());
    Login().Logout([&] { ++callbacks, order += "C"; }, {});
    EXPECT_EQ(callbacks, 3);
    // The caller's callback runs before the logout event, the same order as on login.
    EXPECT_EQ(order, "CE");
    EXPECT_EQ(games->signOuts, 1);
    EXPECT_FALSE(Login().IsLoggedAndNotAGuest());
}

TEST_F(LoginTest, AnswerAfterTheProviderWasReplacedIsDropped) {
    games->status = 0;
    bool called = false;
    Login().AutoLogin([&](LoginBase::UserPtr) { called = true; }, {});
    // Replaces the provider while the answer is still on its way; the frames below give it time to
    // arrive.
    LoginManager::Reset();
    Frames(2);
    EXPECT_FALSE(called);
    // The late answer must not sign anyone in on the new provider either.
    EXPECT_FALSE(LoginManager::Current().IsLogged());
}

TEST_F(LoginTest, LocalAccountKeysTheCloudFolderByItsName) {
    auto saved = std::make_shared<engine::services::LocalSavedGames>(DataDir() + "/cloud", "phone");
    engine::services::SavedGames::SetInstance(saved);
    engine::services::PlayGames::SetInstance(std::make_shared<engine::services::LocalPlayGamesClient>("Ada"));
    // Guest fallback is on, so a failed sign-in would end as the guest, and the check for a real
    // account below would catch that.
    Login().AutoLogin({}, {}, true);
    Frames(2);
    ASSERT_TRUE(Login().IsLoggedAndNotAGuest());
    EXPECT_EQ(Login().CurrentUser->username, "Ada");
    // Signing in also hands the account name to the saved games service, and logging out takes its
    // authentication away again.
    EXPECT_EQ(saved->UserName(), "Ada");
    Login().Logout({}, {});
    EXPECT_FALSE(saved->IsAuthenticated());
}

}  // namespace
