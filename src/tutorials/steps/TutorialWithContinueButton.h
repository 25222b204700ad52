#pragma once
#include "platform/core/Ref.h"
#include "tutorials/steps/TutorialUIBase.h"

namespace engine {
class Button;
}

namespace Utilities::Tutorial {

// A step the player reads and ends with its button.
class TutorialWithContinueButton : public TutorialUIBase {
public:
    engine::Ref<engine::Button> btn;

    // The hint shows; the button's own listeners are replaced by the completion.
    void StartTutorial() override;
};

}  // namespace Utilities::Tutorial
