#include "persistence/user/UserInfo.h"

#include <string>

#include "app/login/LoginManager.h"
#include "persistence/BigJSONSavingLocalManager.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/PreferenceStore.h"
#include "platform/services/SavedGames.h"

using Utilities::Saves::SaveType;

namespace {

struct State {
    std::shared_ptr<const UserInfo::UserData> currentUser;
    SaveType currentSaveType = SaveType::Local;
    engine::Event<> onSaverChange;
    bool started = false;
    std::unique_ptr<UserSelectionsSaver> userSelection;
};

// Never destroyed: savers kept in other statics unsubscribe from its event at any time.
State& S() {
    static State& state = *new State;
    return state;
}

// The saver of the selections comes first, before anything else of the class is used, so it is
// also the first saver to reload on a change of user.
State& Started() {
    State& s = S();
    if (!s.started) {
        s.started = true;
        s.userSelection = std::make_unique<UserSelectionsSaver>();
    }
    return s;
}

}  // namespace

void UserInfo::LoadData() {
    Started();
    auto& login = Quillmoss::Backend::Login::LoginManager::AndroidLogin();
    // Runs at once when someone is signed in already.
    login.SubscribeToLogin([](Quillmoss::Backend::Login::LoginBase::UserPtr user) {
        HandleLogin(std::move(user), Quillmoss::Backend::Login::LoginManager::AndroidLogin().IsGuest());
    });
    login.SubscribeToLogout([] { HandleLogout(); });
}

void UserInfo::HandleLogin(std::shared_ptr<const UserData> user, bool isGuest) {
    if (!isGuest) {
        engine::PreferenceStore::SetString(Utilities::Saves::BigJSONSavingLocalManager::LastUserKey,
                                           engine::services::SavedGames::Instance().UserName());
    }
    ChangeUser(std::move(user), isGuest ? SaveType::Local : SaveType::Cloud);
}

void UserInfo::HandleLogout() {
    engine::PreferenceStore::SetString(Utilities::Saves::BigJSONSavingLocalManager::LastUserKey, "");
    ChangeUser(nullptr, SaveType::Local);
}

void UserInfo::ChangeUser(std::shared_ptr<const UserData> user, SaveType type) {
    State& s = Started();
    s.currentUser = std::move(user);
    s.currentSaveType = type;
    s.onSaverChange.Invoke();
}

const std::shared_ptr<const UserInfo::UserData>& UserInfo::CurrentUser() {
    return S().currentUser;
}

SaveType UserInfo::CurrentSaveType() {
    return S().currentSaveType;
}

engine::Event<>& UserInfo::OnSaverChange() {
    return Started().onSaverChange;
}

UserSelectionsSaver& UserInfo::UserSelection() {
    return *Started().userSelection;
}

void UserInfo::Reset() {
    State& s = S();
    // The saver unsubscribes itself while the event still exists.
    s.userSelection.reset();
    s.currentUser.reset();
    s.currentSaveType = SaveType::Local;
    s.onSaverChange.Clear();
    s.started = false;
}
