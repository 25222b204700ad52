/*
 * Drives the sign-in error screen, the account panel, the user name badge and the cloud save badge
 * against a fake Play Games service. Tests set the fake's status, trigger a login or raise a cloud
 * event, then step frames so that delayed answers and animations can happen before the widgets are
 * read. The screens react to the shared LoginManager and SaveManager, so no test passes data to a
 * widget directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/login/CloudSaveUIIndicator.h"
#include "app/login/ErrorScreenUI.h"
#include "app/login/LoginManager.h"
#include "app/login/LoginUI.h"
#include "app/login/UserNameTxt.h"
#include "app/scenes/SceneActionsManager.h"
#include "app/startup/ServicesFixture.h"
#include "persistence/savers/SaveManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/localization/Localization.h"

namespace {
using namespace Quillmoss::Backend::Login;
using testsupport::FakePlayGames;

class AccountScreensTest : public testsupport::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Replaces the service after the base class has set up its own, so the logins below are
        // answered by this fake.
        engine::services::PlayGames::SetInstance(games);
    }
    template <class T>
    T* Place(const char* templateName) {
        return engine::Templates::Instantiate<T>(templateName, root);
    }
    void SignInAccount() {
        // Status 0 is a successful sign-in, which yields the user Ada. The answer arrives on a
        // later frame, hence the two frames below.
        games->status = 0;
        LoginManager::AndroidLogin().AutoLogin({}, {});
        Frames(2);
    }
    std::shared_ptr<FakePlayGames> games = std::make_shared<FakePlayGames>();
};

// The real sign-in scene with a failing sign-in: its error screen's three buttons, clicked.
TEST_F(AccountScreensTest, ErrorScreenButtons) {
    // Set before the scene loads, because the scene signs in by itself; 3 leads to the network
    // error checked below.
    games->status = 3;
    engine::SceneManager::LoadSceneAsync("SignIn");
    Frames(5);
    auto* screen = engine::Engine::FindObjectOfType<ErrorScreenUI>();
    ASSERT_NE(screen, nullptr);
    Frames(30);
    ASSERT_TRUE(screen->anim->Showing());
    EXPECT_EQ(screen->errorId, "error.login.network_error");
    EXPECT_EQ(screen->errorLoc->label->text, engine::Localization::Get("error.login.network_error"));

    std::string mail;
    engine::Application::SetUrlHandler([&](const std::string& url) {
        mail = url;
        // Returning true reports the link as handled; the handler just records it.
        return true;
    });
    Click(screen->contactBtn->Owner());
    // The handler holds a reference to the local string, so it is removed as soon as the click is
    // done.
    engine::Application::SetUrlHandler({});
    // The link carries its text percent-encoded: %20 is a space and %3A a colon, so this reads
    // "Signing in failed: there is no network connection."
    EXPECT_NE(mail.find("body=Signing%20in%20failed%3A%20there%20is%20no%20network%20connection."),
              std::string::npos)
        << mail;
    EXPECT_NE(mail.find("subject=Start-up%20problem"), std::string::npos) << mail;

    screen->HandleRetry();  // the scene has its own canvas and event system (the test's went with the load)
    Frames(40);
    EXPECT_EQ(SceneActionsManager::CurrentScene(), "SignIn");
    // Looked up again because the retry reloads the scene and the earlier pointer belongs to the
    // old screen.
    screen = engine::Engine::FindObjectOfType<ErrorScreenUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->anim->Showing()) << "the new scene signed in again, and failed again";

    int logins = 0;
    LoginManager::AndroidLogin().OnLogin.Subscribe([&](LoginBase::UserPtr) { ++logins; });
    Click(screen->continueAsGuestBtn->Owner());
    // The second click must do nothing, which the count of one login below confirms.
    Click(screen->continueAsGuestBtn->Owner());
    EXPECT_EQ(logins, 1) << "the guest button works once per screen";
    EXPECT_TRUE(LoginManager::AndroidLogin().IsGuest());
}

TEST_F(AccountScreensTest, AccountPanelFollowsTheUser) {
    auto* panel = Place<LoginUI>("Account Panel");
    Frames(1);
    EXPECT_TRUE(panel->signInContainer->ActiveSelf());
    EXPECT_FALSE(panel->signOutContainer->ActiveSelf());
    EXPECT_EQ(panel->usernameText->text, "");

    LoginManager::AndroidLogin().GuestLogin({}, {});
    // A guest is still offered the sign-in button; only an account switches the panel to sign-out.
    EXPECT_TRUE(panel->signInContainer->ActiveSelf());
    EXPECT_FALSE(panel->signOutContainer->ActiveSelf());
    EXPECT_EQ(panel->usernameText->text, "Guest");

    SignInAccount();
    EXPECT_FALSE(panel->signInContainer->ActiveSelf());
    EXPECT_TRUE(panel->signOutContainer->ActiveSelf());
    EXPECT_EQ(panel->usernameText->text, "Ada");

    LoginManager::AndroidLogin().Logout({}, {});
    EXPECT_TRUE(panel->signInContainer->ActiveSelf());
    EXPECT_EQ(panel->usernameText->text, "");

    // A panel placed after the sign-in shows it at once.
    SignInAccount();
    auto* later = Place<LoginUI>("Account Panel");
    Frames(1);
    EXPECT_EQ(later->usernameText->text, "Ada");
}

TEST_F(AccountScreensTest, UserNameBadgeShowsTheNameForFiveSeconds) {
    auto* badge = Place<UserNameTxt>("User Name Badge");
    Frames(1);
    SignInAccount();
    // Gives the answer and the opening animation time to run.
    Frames(15);
    EXPECT_TRUE(badge->signedAnim->Showing());
    EXPECT_FALSE(badge->guestAnim->Showing());
    EXPECT_EQ(badge->userNameText->text, "Ada");
    // Five seconds at 60 frames each; with the 15 frames above, the name has been up for longer
    // than its time.
    Frames(5 * 60);
    EXPECT_FALSE(badge->signedAnim->Showing());

    LoginManager::AndroidLogin().GuestLogin({}, {});
    EXPECT_TRUE(badge->guestAnim->Showing());
    EXPECT_TRUE(badge->guestFoldAnim->Showing());
    EXPECT_EQ(badge->userNameText->text, "Guest");
    // The 20 extra frames leave room for the folding animation after the five seconds.
    Frames(5 * 60 + 20);
    EXPECT_FALSE(badge->guestFoldAnim->Showing());
    badge->HandleGuestButton();  // folded: unfolds again, for five seconds
    Frames(15);
    EXPECT_TRUE(badge->guestFoldAnim->Showing());
    Frames(5 * 60);
    EXPECT_FALSE(badge->guestFoldAnim->Showing());
}

TEST_F(AccountScreensTest, CloudBadgeShowsTheUploadAndItsEnd) {
    auto* badge = Place<CloudSaveUIIndicator>("Cloud Save Badge");
    Frames(1);
    auto& cloud = Utilities::Saves::SaveManager::Instance().CloudSaveManager();
    // The events are raised by hand on the shared cloud manager, so no upload has to take place.
    cloud.OnStartSynchronization.Invoke();
    Frames(20);
    EXPECT_TRUE(badge->anim->Showing());
    // The badge has one icon that takes the colour of the state's sample icon, so comparing
    // colours tells which state it shows.
    EXPECT_EQ(badge->icon->color, badge->uploadingIcon->color);
    cloud.OnSynchronizationError.Invoke();
    EXPECT_EQ(badge->icon->color, badge->errorIcon->color);
    // After an error the badge lingers: still visible at 30 frames, gone by 90.
    Frames(30);
    EXPECT_TRUE(badge->anim->Showing());
    Frames(60);
    EXPECT_FALSE(badge->anim->Showing());
    cloud.OnStartSynchronization.Invoke();
    cloud.OnFinishSynchronization.Invoke();
    EXPECT_EQ(badge->icon->color, badge->doneIcon->color);
    // A badge that went stops listening.
    engine::Engine::Destroy(badge->Owner());
    Frames(1);
    // No check follows: a handler left subscribed would run here on the destroyed badge.
    cloud.OnStartSynchronization.Invoke();
}

}  // namespace
