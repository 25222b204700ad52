#include "persistence/user/UserInfo.h"

#include <string>

#include "app/login/LoginManager.h"
#include "persistence/BigJSONSavingLocalManager.h"
#include "persistence/SaveKeys.h"
#include "persistence/SavesFileNames.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/Engine.h"
#include "platform/core/PreferenceStore.h"
#include "platform/services/SavedGames.h"
#include "progression/money/UserMoneyManagement.h"

using Utilities::Saves::SaveType;

namespace {

struct State {
    std::shared_ptr<const UserInfo::UserData> currentUser;
    SaveType currentSaveType = SaveType::Local;
    ::TouchMovementType touchMovementType = ::TouchMovementType::Tap;
    engine::Event<> onSaverChange;
    bool started = false;
    std::unique_ptr<UserSelectionsSaver> userSelection;
    std::unique_ptr<Utilities::Shopping::UserMoneyManagement> gemsManagement;
    std::unique_ptr<Utilities::Shopping::UserMoneyManagement> moneyManagement;
    mpz_class gems;
    mpz_class money;
};

// Never destroyed (savers kept in other statics unsubscribe from its event at any time); the engine's
// reset empties it.
State& S() {
    static State& state = (engine::Engine::AddResetStep([] { UserInfo::Reset(); }), *new State);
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

namespace {

// A balance whose mirror follows every amount loaded and every change; the mirror's handler is its
// first listener, so later listeners already find the new amount there.
std::unique_ptr<Utilities::Shopping::UserMoneyManagement> Balance(const char* key, bool premium,
                                                                  std::optional<std::string> older,
                                                                  mpz_class& mirror) {
    auto balance = std::make_unique<Utilities::Shopping::UserMoneyManagement>(
        key, false, [&mirror](const mpz_class& amount) { mirror = amount; }, premium, std::move(older));
    balance->OnMoneyChange.Subscribe([&mirror](const mpz_class&, const mpz_class& now) { mirror = now; });
    return balance;
}

}  // namespace

void UserInfo::LoadData() {
    State& s = Started();
    auto& login = Quillmoss::Backend::Login::LoginManager::AndroidLogin();
    // Runs at once when someone is signed in already.
    login.SubscribeToLogin([](Quillmoss::Backend::Login::LoginBase::UserPtr user) {
        HandleLogin(std::move(user), Quillmoss::Backend::Login::LoginManager::AndroidLogin().IsGuest());
    });
    login.SubscribeToLogout([] { HandleLogout(); });
    if (!s.gemsManagement)
        s.gemsManagement = Balance(SaveKeys::Gems, true, std::string(SavesFileNames::Gems), s.gems);
    if (!s.moneyManagement) s.moneyManagement = Balance(SaveKeys::Money, false, std::nullopt, s.money);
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

Utilities::Shopping::UserMoneyManagement* UserInfo::MoneyManagement() {
    return S().moneyManagement.get();
}

Utilities::Shopping::UserMoneyManagement* UserInfo::GemsManagement() {
    return S().gemsManagement.get();
}

const mpz_class& UserInfo::Money() {
    return S().money;
}

const mpz_class& UserInfo::Gems() {
    return S().gems;
}

::TouchMovementType UserInfo::TouchMovementType() {
    return S().touchMovementType;
}

void UserInfo::SetTouchMovementType(::TouchMovementType type) {
    S().touchMovementType = type;
}

UserSelectionsSaver& UserInfo::UserSelection() {
    return *Started().userSelection;
}

void UserInfo::Reset() {
    State& s = S();
    // The savers unsubscribe themselves while the event still exists.
    s.moneyManagement.reset();
    s.gemsManagement.reset();
    s.money = 0;
    s.gems = 0;
    s.userSelection.reset();
    s.currentUser.reset();
    s.currentSaveType = SaveType::Local;
    s.touchMovementType = ::TouchMovementType::Tap;
    s.onSaverChange.Clear();
    s.started = false;
}
