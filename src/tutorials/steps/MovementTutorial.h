#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "tutorials/steps/TutorialUIBase.h"

class GameInputManager;

namespace Utilities::Tutorial {

// Completed by the player's first hop through the match input: up, down, or whichever comes first.
class MovementTutorial : public TutorialUIBase {
public:
    bool completeOnUp = true;
    bool completeOnDown = true;

protected:
    void Listen() override;
    void StopListening() override;

private:
    engine::Ref<GameInputManager> input_;
    engine::Subscription up_, down_;
};

}  // namespace Utilities::Tutorial
