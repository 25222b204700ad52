#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "tutorials/menu/MainMenuTutorial.h"

namespace Utilities::Tutorial {

// Gems to begin with: the starter's 500 (which ends the whole cut scene) or a returning player's 600
// (which reads on); either completes the tutorial, which then tries to start the next one.
class GiveGemsTutorial : public MainMenuTutorial {
public:
    int32_t starterGemsAmount = 500;
    int32_t returningGemsAmount = 600;
    engine::Ref<engine::Button> giveStarterGemsBtn;
    engine::Ref<engine::Button> giveReturningGems;
    bool hasPlayedPreviously = false;
    bool starter = false;
    bool returning = false;

    void HandleReturnToMenu() override;
    void HandleStarterGems();
    void HandleReturingGems();

protected:
    void Setup() override;

private:
    void HandleComplete();
    // Adds the gems once (the flag), calls `then` once they are booked and frees the button on failure.
    void Give(int32_t amount, bool& once, void (GiveGemsTutorial::*then)());
    void EndWholeCutScene();
    void ReadOn();
};

}  // namespace Utilities::Tutorial
