/*
 * Checks how the current user decides which store the savers work on. A sign-in or sign-out
 * switches UserInfo between the local and the cloud store and announces the change, and the savers
 * then reload from the new store. Local work is answered within the call, while cloud work may
 * need some frames, so the signed-in tests step frames before they look at a result. The user
 * state and the shared savers are global, so the steps within a test build on each other and their
 * order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/login/LoginManager.h"
#include "app/login/UserData.h"
#include "persistence/SaversTest.h"
#include "persistence/savers/DocumentSaver.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/PreferenceStore.h"
#include "platform/services/LocalPlayGamesClient.h"
#include "platform/services/PlayGames.h"

namespace {

using testrecords::OtherRecord;
using testsavers::Answer;
using Utilities::Saves::SaveManager;
using Utilities::Saves::SaveType;

class UserStateTest : public testsavers::SaversTest {
protected:
    // The fallback tells a name that was never stored from the empty one that a sign-out stores.
    static std::string LastUser() { return engine::PreferenceStore::GetString("lastUser", "<unset>"); }

    // The placeholder survives if the getter fails or does not answer within four frames, so a
    // lost answer shows up as a mismatch.
    static std::string CurrentWeapon() {
        std::string weapon = "<no answer>";
        UserInfo::UserSelection().GetCurrentWeapon([&](const std::string& w) { weapon = w; }, {});
        Frames(4);
        return weapon;
    }
    void SetWeapon(const std::string& weapon) {
        Later();
        UserInfo::UserSelection().SetCurrentWeapon(weapon, {}, {});
        // The frames let a cloud save finish before the test's next step, which may switch to the
        // other store.
        Frames(4);
    }
};

TEST_F(UserStateTest, SignInAndOutChooseTheStoreAndNameTheSignedOutDocument) {
    // A name from an earlier session shows that a guest leaves the remembered name alone: it stays
    // "Bob" until the account makes it "Ada" and the sign-out empties it.
    engine::PreferenceStore::SetString("lastUser", "Bob");
    int changes = 0;
    UserInfo::OnSaverChange().Subscribe([&] { ++changes; });
    struct Step {
        const char* name;
        std::function<void()> act;
        SaveType store;
        const char* lastUser;
    };
    const std::vector<Step> steps = {
        {"the guest", [] { UserInfo::HandleLogin(nullptr, true); }, SaveType::Local, "Bob"},
        {"an account", [] { UserInfo::HandleLogin(nullptr, false); }, SaveType::Cloud, "Ada"},
        {"signed out", [] { UserInfo::HandleLogout(); }, SaveType::Local, ""},
    };
    // The steps share one state, each starting from the user the step before left, so after step i
    // there must be i + 1 announcements. Guest and signed out both use the local store, yet each
    // is announced.
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        steps[i].act();
        EXPECT_EQ(UserInfo::CurrentSaveType(), steps[i].store);
        EXPECT_EQ(LastUser(), steps[i].lastUser);
        EXPECT_EQ(changes, static_cast<int>(i) + 1) << "every change of user is announced";
    }
}

TEST_F(UserStateTest, TheUserRootFollowsTheSignInProvider) {
    using Quillmoss::Backend::Login::LoginManager;
    // The instance is global, so it is cleared again at the end of the test.
    engine::services::PlayGames::SetInstance(std::make_shared<engine::services::LocalPlayGamesClient>("Ada"));
    int changes = 0;
    UserInfo::OnSaverChange().Subscribe([&] { ++changes; });
    UserInfo::LoadData();
    auto& login = LoginManager::AndroidLogin();

    login.GuestLogin({}, {});
    EXPECT_EQ(UserInfo::CurrentUser(), login.GuestUser());
    EXPECT_EQ(UserInfo::CurrentSaveType(), SaveType::Local);
    login.AutoLogin({}, {});
    // The account arrives over later frames, whereas the guest login and the logout are checked
    // straight after their calls.
    Frames(4);
    ASSERT_TRUE(UserInfo::CurrentUser());
    EXPECT_EQ(UserInfo::CurrentUser()->username, "Ada");
    EXPECT_EQ(UserInfo::CurrentSaveType(), SaveType::Cloud);
    login.Logout({}, {});
    EXPECT_FALSE(UserInfo::CurrentUser());
    EXPECT_EQ(UserInfo::CurrentSaveType(), SaveType::Local);
    EXPECT_EQ(LastUser(), "");
    EXPECT_EQ(changes, 3);
    engine::services::PlayGames::SetInstance(nullptr);
}

TEST_F(UserStateTest, AChangeOfUserReloadsEverySaverInTheOrderTheySubscribed) {
    // A saver of the test's own, to show that savers beyond the shared ones reload too.
    class CounterSaver : public Utilities::Saves::DocumentSaver<OtherRecord> {
    public:
        CounterSaver() : DocumentSaver("counter") {}
    };
    std::vector<std::string> reloads;
    auto watch = [&](auto& saver, std::string name) {
        // The name is captured by copy because the handler outlives this call, while the list is
        // shared by reference so that all handlers write into one sequence.
        saver.OnRefreshStart.Subscribe([&reloads, name] { reloads.push_back(name); });
    };
    watch(UserInfo::UserSelection(), "selections");
    watch(GameInfoSaver::Instance(), "game_info");
    watch(SaveManager::Instance(), "document");
    // Built after the shared savers are in use, which gives it the last place in the expected
    // order.
    CounterSaver counter;
    watch(counter, "counter");

    SetWeapon("rifle");  // the guest's document
    SignIn();
    // The comparison covers everything since the handlers were added, so saving the weapon must
    // not start a reload, and the sign-in must start exactly one for each saver.
    EXPECT_EQ(reloads, (std::vector<std::string>{"selections", "game_info", "document", "counter"}));
    EXPECT_EQ(CurrentWeapon(), "rifle") << "a new player's cloud document starts from the device's";
    // From here the two documents differ, "rifle" on the device and "shotgun" in the cloud. The
    // sign-out and the second sign-in must each bring back their own, so the device's document is
    // not copied over an existing cloud one.
    SetWeapon("shotgun");

    UserInfo::HandleLogout();
    Frames(4);
    EXPECT_EQ(CurrentWeapon(), "rifle");
    SignIn();
    EXPECT_EQ(CurrentWeapon(), "shotgun");
}

TEST_F(UserStateTest, AFreshPlayerHasTheDefaultSelections) {
    auto& selections = UserInfo::UserSelection();
    std::vector<std::string> texts;
    auto keep = [&](const std::string& text) { texts.push_back(text); };
    selections.GetCurrentWeapon(keep, {});
    selections.GetCurrentSkin(keep, {});
    selections.GetCurrentAbility(keep, {});
    // Starts at a value that is no default, so that the 0 below proves the callback ran.
    int32_t world = -1;
    selections.GetCurrentAlbumWorld([&](int32_t w) { world = w; }, {});
    EXPECT_EQ(texts, (std::vector<std::string>{"default_weapon.0", "default_skin", "default_ability"}));
    EXPECT_EQ(world, 0);
}

TEST_F(UserStateTest, TheAlbumWorldEventFollowsOnlyASuccessfulSave) {
    auto& selections = UserInfo::UserSelection();
    std::vector<std::pair<int32_t, int32_t>> events;
    selections.OnAlbumWorldIndexChange.Subscribe([&](int32_t o, int32_t n) { events.emplace_back(o, n); });
    Answer<UserSelectionsSaver::SaveData_v1> first;
    selections.SetCurrentAlbumWorld(2, first.OnDone(), first.OnError());
    // Saves the same index again, without callbacks; the event still comes, as the pair {2, 2}.
    selections.SetCurrentAlbumWorld(2, {}, {});
    EXPECT_EQ(first.done, 1);
    EXPECT_EQ(events, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {2, 2}}))
        << "raised when unchanged too";

    // Both saves below share one Answer, so two errors and no success mean that each of them
    // failed.
    FailWrites();
    Answer<UserSelectionsSaver::SaveData_v1> failed;
    selections.SetCurrentAlbumWorld(5, failed.OnDone(), failed.OnError());
    selections.SetCurrentWeapon("rifle", failed.OnDone(), failed.OnError());
    FailWrites(false);
    EXPECT_EQ(failed.done, 0);
    EXPECT_EQ(failed.errors, 2);
    EXPECT_EQ(events.size(), 2u) << "a failed save raises nothing";
    // The cached record agrees with the stored one.
    auto stored = DocumentFile()->Read<UserSelectionsSaver::SaveData_v1>("selections");
    // Neither 5 nor "rifle" may stay behind in memory, or the cache would hold a value whose
    // caller was told that the save failed.
    for (const auto* record : {stored.get(), selections.Cache().get()}) {
        EXPECT_EQ(record->albumWorldIndex, 2);
        EXPECT_EQ(record->selectedWeaponId, "default_weapon.0");
    }
}

TEST_F(UserStateTest, TheRecoveredFlagIsStoredOnlyWhenTheRecordCouldBeRead) {
    // Nothing has been saved yet in this test, so the folder is made before the file is placed in
    // it.
    engine::Files::CreateDirectories(SavesPath(""));
    engine::Files::WriteAtomic(SavesPath("save.json"), "{ broken");
    Answer<GameInfoSaver::SaveData_v1> broken;
    GameInfoSaver::Instance().SetRecoverData(broken.OnDone(), broken.OnError());
    EXPECT_EQ(broken.done, 0);
    EXPECT_EQ(broken.errors, 1);
    // The unreadable file must stay byte for byte as it was; writing a fresh record with the flag
    // would destroy what is left of the player's data.
    EXPECT_EQ(engine::Files::ReadAll(SavesPath("save.json")), "{ broken");

    // A missing file is a different case from a broken one: it reads as a new record, so the flag
    // can be stored.
    engine::Files::Delete(SavesPath("save.json"));
    Answer<GameInfoSaver::SaveData_v1> set;
    GameInfoSaver::Instance().SetRecoverData(set.OnDone(), set.OnError());
    EXPECT_EQ(set.done, 1);
    EXPECT_TRUE(DocumentFile()->Read<GameInfoSaver::SaveData_v1>("game_info")->dataHasBeenRecovered);
}

TEST_F(UserStateTest, SyncAndTheLoadFailureFollowTheCurrentStore) {
    Answer<OtherRecord> sync;
    SaveManager::Instance().Sync(sync.OnDone(), sync.OnError());
    Frames(2);
    EXPECT_EQ(sync.done + sync.errors, 0) << "signed out nothing is uploaded or answered";
    EXPECT_STREQ(SaveManager::Instance().GetLastException().what(), "loading.data.error");

    SignIn();
    // The signed-in store is loaded first, so that the upload below has a document to work on.
    SaveManager::Instance().Load({}, {});
    Frames(4);
    Answer<OtherRecord> upload;
    SaveManager::Instance().Sync(upload.OnDone(), upload.OnError());
    Frames(4);
    EXPECT_EQ(upload.done, 1);
    // Reuses the Answer from the signed-out call. A count of exactly one therefore also shows that
    // the earlier call was not answered late.
    SaveManager::Instance().Sync(sync.OnDone(), sync.OnError());
    EXPECT_EQ(sync.done, 1) << "in step with the cloud: answered at once";
}

TEST_F(UserStateTest, TheEngineResetStartsTheUserStateAfresh) {
    SignIn();
    GameInfoSaver::Instance().Load({}, {});
    Frames(4);
    // Without a cached record here, the last check of the test would pass without proving
    // anything.
    ASSERT_TRUE(GameInfoSaver::Instance().Cache());

    engine::Engine::Reset();
    EXPECT_EQ(UserInfo::CurrentSaveType(), SaveType::Local);
    // Instance is asked for again after the reset, since the saver from before it has been
    // replaced.
    EXPECT_FALSE(GameInfoSaver::Instance().Cache()) << "a new saver, with nothing cached";
}

}  // namespace
