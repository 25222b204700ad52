#pragma once
#include "platform/core/Ref.h"

namespace engine {

class Selectable;

// How the keyboard moves the selection away from a selectable.
struct Navigation {
    enum class Mode {
        None = 0,        // never selected by the keyboard nor by a press
        Horizontal = 1,  // left and right, to the nearest selectable that way
        Vertical = 2,    // up and down
        Automatic = 3,   // all four directions
        Explicit = 4,    // to the selectables named below
    };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

}  // namespace engine
