#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/login/ErrorScreenUI.h"
#include "app/login/LoginBase.h"
#include "app/startup/RecoveryLoads.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/LocalizedLabel.h"

// The first scene's start: signs the player in (the guest when the sign-in is cancelled), loads the
// save document and the "game_info" record, converts the older saves once, and opens the scene "Game"
// behind the loading overlay. Any failure shows the error screen.
//
// Each sign-in handled starts a new pass: answers still coming for an earlier pass (a document load,
// a recovery load) are dropped, so they never count toward the new pass nor open "Game" twice.
class Initializer : public engine::Component {
public:
    bool executeOnCreated = false;
    bool forceSignIn = false;
    engine::Ref<ErrorScreenUI> errorScreen;
    engine::Ref<engine::LocalizedLabel> infoTxt;
    std::string recoveringError = "loading.recovering.error";
    int32_t currentRecovery = 0;
    int32_t amountToRecover = 0;
    // The recovery pass's loads (tests replace them).
    std::vector<RecoveryLoads::Load> recoveryLoads = RecoveryLoads::Standard();

    void Setup();
    void HandleLogin(Quillmoss::Backend::Login::LoginBase::UserPtr user);
    void HandleLoadError(const std::string& textId);
    void ManageDataRecovery();
    // The text id shown now.
    const std::string& InfoId() const { return info_; }

    void OnCreated() override;

private:
    template <class F>
    auto ForPass(uint64_t pass, F handler) {
        return [self = engine::Ref<Initializer>(this), pass, handler = std::move(handler)](auto&&... args) {
            if (self && self->pass_ == pass) handler(std::forward<decltype(args)>(args)...);
        };
    }
    void SetInfo(const std::string& textId);
    void LoadDocument();
    void LoadGameInfo();
    void HandleDataRecover();
    void MarkRecovered();
    void OpenGame();

    uint64_t pass_ = 0;
    bool gameOpened_ = false;
    std::string info_;
};
