#pragma once
#include "platform/core/Ref.h"
#include "tutorials/TutorialBase.h"

namespace engine {
class Button;
}

namespace Cinematics {
class CinematicsTutorialMode;
}

namespace Utilities::Tutorial {

// A tutorial step told by a tutorial cut scene: once the step knows it is not completed yet it sets
// itself up (its own listeners, and the continue button reading on through the dialogue); started, it
// plays the cut scene and completes when it ends. A step completed earlier removes its object.
class CinematicsTutorial : public TutorialBase {
public:
    engine::Ref<Cinematics::CinematicsTutorialMode> cinematics;
    engine::Ref<engine::Button> continueBtn;
    bool completeOnFinish = true;
    bool hasEvents = false;

    void OnFirstTick() override;
    void OnRemoved() override;
    void StartTutorial() override;
    void TryToSetup();

protected:
    virtual void UnsubscribeFromEvents() = 0;
    virtual void SubscribeToEvents() = 0;
    virtual void Setup();
};

}  // namespace Utilities::Tutorial
