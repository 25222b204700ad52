#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "tutorials/menu/MainMenuTutorial.h"

namespace Utilities::UI {
class UIRecttransformConnector;
}

namespace Utilities::Tutorial {

// The first bounty: Play with the offers set to bounties 0, 19 and 17 of the current world, then the
// offer of bounty 0, wherever its card stands.
class BountyTutorial : public MainMenuTutorial {
public:
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> selectBtn;
    engine::Ref<Utilities::UI::UIRecttransformConnector> bountyConnector;
    bool playPressed = false;
    bool selectPressed = false;

    void StartTutorial() override;
    void HandlePlayBtn();

protected:
    void Setup() override;

private:
    void HandleLevelLoaded();
    void HandleOffersSetUp();

    engine::Subscription loaded_, offersSetUp_;
};

}  // namespace Utilities::Tutorial
