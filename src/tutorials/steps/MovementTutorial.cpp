/*
 * Completes the step on a hop reported by the match input, in the directions the two flags allow.
 */
#include "tutorials/steps/MovementTutorial.h"

#include "combat/input/GameInputManager.h"

namespace Utilities::Tutorial {

void MovementTutorial::Listen() {
    StopListening();
    input_ = GameInputManager::Instance();
    if (!input_) return;
    auto moved = [this](glm::vec2, float) { CompleteFromEvent(); };
    if (completeOnUp) up_ = input_->OnUp.Subscribe(*this, moved);
    if (completeOnDown) down_ = input_->OnDown.Subscribe(*this, moved);
}

void MovementTutorial::StopListening() {
    if (input_) {
        // The flags are not consulted here, so both subscriptions are dropped even if a flag
        // changed while listening.
        input_->OnUp.Unsubscribe(up_);
        input_->OnDown.Unsubscribe(down_);
    }
    up_ = down_ = {};
    input_ = nullptr;
}

}  // namespace Utilities::Tutorial
