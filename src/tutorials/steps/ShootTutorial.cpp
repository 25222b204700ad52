/*
 * Holds one subscription to the match input's shot event while the step waits; with no input
 * instance, Listen subscribes to nothing.
 */
#include "tutorials/steps/ShootTutorial.h"

#include "combat/input/GameInputManager.h"

namespace Utilities::Tutorial {

void ShootTutorial::Listen() {
    StopListening();
    input_ = GameInputManager::Instance();
    if (input_) shot_ = input_->OnShoot.Subscribe(*this, [this](glm::vec2, float) { CompleteFromEvent(); });
}

void ShootTutorial::StopListening() {
    if (input_) input_->OnShoot.Unsubscribe(shot_);
    shot_ = {};
    input_ = nullptr;
}

}  // namespace Utilities::Tutorial
