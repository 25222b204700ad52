#pragma once

#include "combat/input/TouchMovementType.h"

namespace devtools {

// Hands the left side of a duel tool to a person (or a scripted one) through the game's touch input
// in the given control mode, as the game's own match does: the match's input areas, and an event
// system, so a press that starts on an on-screen button (the pause button) belongs to the button and
// fires no shot.
void PlayByHand(TouchMovementType mode);

}  // namespace devtools
