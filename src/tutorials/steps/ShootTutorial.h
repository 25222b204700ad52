#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "tutorials/steps/TutorialUIBase.h"

class GameInputManager;

namespace Utilities::Tutorial {

// Completed by the player's first shot through the match input.
class ShootTutorial : public TutorialUIBase {
protected:
    void Listen() override;
    void StopListening() override;

private:
    engine::Ref<GameInputManager> input_;
    engine::Subscription shot_;
};

}  // namespace Utilities::Tutorial
