#pragma once
#include <cstdint>
#include <string>

#include "devtools/DuelTypes.h"

namespace engine {
class Backend;
}

namespace devtools {

// Plays whole duels (see DuelReferee). Each starts from a reset engine seeded with the duel's seed and
// runs on the fixed frame time, so one seed always gives one result, headless or watched.
class Duel {
public:
    // Builds the arena and the duel's referee into the reset, seeded engine; frames are up to the caller.
    // Throws std::invalid_argument for a weapon name that is no weapon.
    static class DuelReferee& Build(const DuelConfig& config);
    // Runs a duel headless until it is over; throws std::runtime_error when its fight never starts.
    static DuelResult Run(const DuelConfig& config);
    // Runs a duel in the back end's window, with health bars, and shows the outcome a moment longer.
    // The result is aborted when the window is closed first. With a path, the window is saved as a PNG
    // after the given frame.
    static DuelResult Watch(const DuelConfig& config, engine::Backend& window,
                            const std::string& screenshotPath = {}, int64_t screenshotFrame = -1);
};

}  // namespace devtools
