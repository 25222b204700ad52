/*
 * Delays a cut scene until its intro panel calls back, passing the finish callback along; without
 * a panel it plays at once.
 */
#include "tutorials/cinematics/CinematicWithIntro.h"

#include "tutorials/cinematics/IntroScreenController.h"

namespace Cinematics {

void CinematicWithIntro::Play(std::function<void()> finish) {
    if (!introScreen) {
        CinematicControllerBase::Play(std::move(finish));
        return;
    }
    engine::Ref<CinematicWithIntro> self(this);
    introScreen->Show([self, finish = std::move(finish)]() mutable {
        // The qualified call avoids this override, which would show the panel again.
        if (self) self->CinematicControllerBase::Play(std::move(finish));
    });
}

}  // namespace Cinematics
