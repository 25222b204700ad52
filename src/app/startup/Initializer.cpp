/*
 * Drives the start-up as a chain of callbacks: sign-in, document load, game record load, a
 * recovery pass if needed, then the scene change. Setup and HandleLogin raise pass_, and the steps
 * wrap their callbacks in ForPass with the current number, so a late answer finds a different
 * number and is dropped. Failures of the sign-in, the document or the recovery end in
 * HandleLoadError, whose screen can pass a new user back to HandleLogin.
 */
#include "app/startup/Initializer.h"

#include "app/RoutineExtensions.h"
#include "app/login/LoginManager.h"
#include "app/scenes/SceneActionsManager.h"
#include "persistence/savers/SaveManager.h"
#include "persistence/user/GameInfoSaver.h"
#include "platform/core/Log.h"

using Quillmoss::Backend::Login::LoginBase;
using Quillmoss::Backend::Login::LoginManager;
using Utilities::Saves::SaveManager;

void Initializer::OnCreated() {
    if (executeOnCreated) Setup();
}

void Initializer::SetInfo(const std::string& textId) {
    info_ = textId;
    engine::Log::Info("Start-up step: " + textId);
    if (infoTxt) infoTxt->SetId(textId);
}

void Initializer::Setup() {
    const uint64_t pass = ++pass_;
    SetInfo("loading.login");
    LoginManager::AndroidLogin().AutoLogin(
        ForPass(pass, [this](LoginBase::UserPtr user) { HandleLogin(std::move(user)); }),
        ForPass(pass, [this](const std::exception& e) { HandleLoadError(e.what()); }), true, forceSignIn);
}

void Initializer::HandleLogin(LoginBase::UserPtr) {
    // Raising the number again here also retires the callbacks given to AutoLogin, so a second
    // answer from that sign-in is ignored.
    const uint64_t pass = ++pass_;
    // The user-state root switches the stores on the same sign-in, after this callback.
    RoutineExtensions::ExecuteNextFrame(*this, ForPass(pass, [this] { LoadDocument(); }), 3);
}

void Initializer::LoadDocument() {
    SetInfo("loading.data");
    const uint64_t pass = pass_;
    SaveManager::Instance().CurrentSaver()->Load(
        ForPass(pass, [this](std::shared_ptr<Utilities::Saves::BigJSONBase>) { LoadGameInfo(); }),
        ForPass(pass, [this] { HandleLoadError(SaveManager::Instance().GetLastException().what()); }));
}

void Initializer::LoadGameInfo() {
    const uint64_t pass = pass_;
    // Only a record that loads can lead to recovery, and a null one counts as not recovered; a
    // failed load opens the game without recovering.
    GameInfoSaver::Instance().Load(ForPass(pass,
                                           [this](GameInfoSaver::Record record) {
                                               if (record && record->dataHasBeenRecovered) {
                                                   OpenGame();
                                               } else {
                                                   ManageDataRecovery();
                                               }
                                           }),
                                   ForPass(pass, [this] { OpenGame(); }));
}

void Initializer::ManageDataRecovery() {
    SetInfo("loading.recovering");
    const uint64_t pass = pass_;
    // Both counters are set before the loop because a load may answer at once. With 3 loads, the
    // answers bring the count to 1 and 2, which return early, and then to 3, which marks the
    // recovery done.
    amountToRecover = static_cast<int32_t>(recoveryLoads.size());  // the three standard loads: 3
    currentRecovery = 0;
    // With no loads nothing would call HandleDataRecover, so the chain would stop here without
    // this line.
    if (amountToRecover == 0) return MarkRecovered();
    for (const auto& load : recoveryLoads) {
        load(ForPass(pass, [this] { HandleDataRecover(); }),
             ForPass(pass, [this] { HandleLoadError(recoveringError); }));
    }
}

void Initializer::HandleDataRecover() {
    if (++currentRecovery < amountToRecover) return;
    MarkRecovered();
}

void Initializer::MarkRecovered() {
    const uint64_t pass = pass_;
    GameInfoSaver::Instance().SetRecoverData(ForPass(pass, [this] { OpenGame(); }),
                                             ForPass(pass, [this] { HandleLoadError(recoveringError); }));
}

void Initializer::OpenGame() {
    // The flag is not cleared afterwards, so one Initializer opens the scene at most once,
    // whatever the pass.
    if (gameOpened_) return;
    gameOpened_ = true;
    SceneActionsManager::LoadSceneWithLoadingScreen("Game");
}

void Initializer::HandleLoadError(const std::string& textId) {
    engine::Log::Warning("Start-up stopped: " + textId);
    if (!errorScreen) return;
    errorScreen->Show(textId, [self = engine::Ref<Initializer>(this)](LoginBase::UserPtr user) {
        if (self) self->HandleLogin(std::move(user));
    });
}
