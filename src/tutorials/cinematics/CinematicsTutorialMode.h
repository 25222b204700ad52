#pragma once
#include <vector>

#include "tutorials/cinematics/CinematicControllerCore.h"

namespace Cinematics {

// The cut-scene controller of the main-menu tutorials: advanced by the tutorials' own buttons, it
// searches its markers sorted by time and ends without a fade (its dark screen is not used). Its
// finish callback is called once; then `onFinish` is raised.
class CinematicsTutorialMode : public CinematicControllerCore {
public:
    std::vector<double> markers;

    void OnFirstTick() override;
    void SkipDialogue() override;
    void SkipAll() override;

protected:
    void HandleStopped() override;
};

}  // namespace Cinematics
