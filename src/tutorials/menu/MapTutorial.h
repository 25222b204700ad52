#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "tutorials/menu/MainMenuTutorial.h"

class BountyWorldUI;
class BountyWorldsUIManager;
namespace Utilities::UI {
class UIRecttransformConnector;
}

namespace Utilities::Tutorial {

// While the next bounty world exists and the cached money covers its price: open the map, then make the
// next world current from its card (the tutorial itself charges nothing).
class MapTutorial : public MainMenuTutorial {
public:
    engine::Ref<engine::Button> openMapBtn;
    engine::Ref<engine::Button> buyMapButton;
    engine::Ref<Utilities::UI::UIRecttransformConnector> mapBtnConnector;  // not read
    engine::Ref<Utilities::UI::UIRecttransformConnector> buyBtnConnector;
    engine::Ref<BountyWorldsUIManager> mapUI;
    bool worldBought = false;
    engine::Ref<BountyWorldUI> currentWorldUI;
    int32_t worldToBuyIndex = 0;

    void StartTutorial() override;
    void HandleReturnToMenu() override;
    void HandleOpenMap();
    void HandleBuyButton();

protected:
    void Setup() override;
};

}  // namespace Utilities::Tutorial
