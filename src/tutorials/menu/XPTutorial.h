#pragma once
#include "platform/core/Ref.h"
#include "tutorials/menu/MainMenuTutorial.h"

namespace Utilities::UI {
class UIRecttransformConnector;
}

namespace Utilities::Tutorial {

// With 50 unclaimed XP or more: open the character menu, press claim and confirm, each overlay button
// pressing the real one beneath. It unlocks the feature "claim_xp" as it starts, and again every time
// it finds itself completed.
class XPTutorial : public MainMenuTutorial {
public:
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> unclaimBtn;
    engine::Ref<engine::Button> unclaimDialogBtn;
    engine::Ref<Utilities::UI::UIRecttransformConnector> openConnector;
    engine::Ref<Utilities::UI::UIRecttransformConnector> unclaimConnector;
    engine::Ref<Utilities::UI::UIRecttransformConnector> unclaimDialogConnector;  // not read
    engine::Ref<engine::Button> unclaimRealBtn;
    engine::Ref<engine::Button> unclaimDialogRealBtn;
    bool unclaimed = false;

    void IsCompletedCallback(std::function<void(bool)> callback) override;
    void StartTutorial() override;
    void HandleReturnToMenu() override;
    void HandleOpenBtn();
    void HandleUnclaimedBtn();
    void HandleUnclaimedDialogBtn();

protected:
    void Setup() override;
};

}  // namespace Utilities::Tutorial
