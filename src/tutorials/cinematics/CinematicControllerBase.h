#pragma once
#include "tutorials/cinematics/CinematicControllerCore.h"

namespace Cinematics {

// The in-match cut-scene controller: driven by touch through CinematicsInputManager, it searches the
// marker track in its stored order and ends its cut scene through the dark fade it requires.
class CinematicControllerBase : public CinematicControllerCore {
public:
    void SkipDialogue() override;
    // Under the dark screen when it fades on skips: the end is reached once the screen is dark.
    void SkipAll() override;

protected:
    // The finish callback runs under the dark screen (0.15 s after the end) when the fade plays on
    // finishing and is not already showing (a skip's fade); otherwise at once. It stays set.
    void HandleStopped() override;
};

}  // namespace Cinematics
