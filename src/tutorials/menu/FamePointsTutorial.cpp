#include "tutorials/menu/FamePointsTutorial.h"

#include "tutorials/cinematics/CinematicsTutorialMode.h"

namespace Utilities::Tutorial {

// One listener however often it starts, so a cut scene's end completes the tutorial once.
void FamePointsTutorial::StartTutorial() {
    if (cinematics) {
        cinematics->onFinish.RemoveListener(finished_);
        engine::Ref<FamePointsTutorial> self(this);
        finished_ = cinematics->onFinish.AddListener([self] {
            if (self) self->Complete();
        });
    }
    CinematicsTutorial::StartTutorial();
}

}  // namespace Utilities::Tutorial
