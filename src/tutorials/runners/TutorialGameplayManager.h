#pragma once
#include "platform/core/Event.h"
#include "tutorials/TutorialManagerBase.h"

class PlayerInput;

namespace Utilities::Tutorial {

// The in-match steps before the fight: hop up and down (tap control) or swipe, then shoot; the first
// step is chosen by the player's movement control, skipping those completed earlier. Until the shooting
// step starts the player's character cannot shoot. This runner stays as it is created even with
// nothing to run; it removes its object when asked to start with nothing.
class TutorialGameplayManager : public TutorialManagerBase {
public:
    engine::Ref<TutorialBase> m_tapUpTutorial;
    engine::Ref<TutorialBase> m_tapDownTutorial;
    engine::Ref<TutorialBase> m_swipeTutorial;
    engine::Ref<TutorialBase> m_shootTutorial;
    engine::Ref<TutorialBase> initialTutorial;
    engine::Ref<PlayerInput> input;

    void OnCreated() override;
    void StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                std::function<void(bool)> onFinalize) override;
    // Takes the match player's hands off the trigger until the shooting step starts.
    void HoldFireUntilTheShootingStep();

private:
    engine::Subscription shootStarted_;
};

}  // namespace Utilities::Tutorial
