#pragma once
#include "platform/core/Ref.h"
#include "tutorials/menu/MainMenuTutorial.h"

class SkillsUI;
namespace Utilities::UI {
class UIRecttransformConnector;
}

namespace Utilities::Tutorial {

// With 300 money or more: open the character menu and take the next level of the first skill of the
// first tier (the tutorial itself charges nothing). Starting it unlocks the feature "character_menu".
class SkillsTutorial : public MainMenuTutorial {
public:
    engine::Ref<engine::Button> purchaseBtn;
    engine::Ref<engine::Button> openMenuBtn;
    engine::Ref<SkillsUI> skillsUI;
    engine::Ref<Utilities::UI::UIRecttransformConnector> skillConnector;
    engine::Ref<Utilities::UI::UIRecttransformConnector> tierConnector;
    bool unlockTier = false;

    void StartTutorial() override;
    void HandleReturnToMenu() override;
    void HandleOpenMenu();
    void HandlePurchase();

protected:
    void Setup() override;
};

}  // namespace Utilities::Tutorial
