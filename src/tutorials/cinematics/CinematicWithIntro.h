#pragma once
#include "tutorials/cinematics/CinematicControllerBase.h"

namespace Cinematics {

class IntroScreenController;

// An in-match cut scene that first shows the level's intro panel, then plays.
class CinematicWithIntro : public CinematicControllerBase {
public:
    engine::Ref<IntroScreenController> introScreen;
    void Play(std::function<void()> finish) override;
};

}  // namespace Cinematics
