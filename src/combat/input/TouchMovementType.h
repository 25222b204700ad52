#pragma once
#include <cstdint>

// How the player hops: by swiping up or down, or by tapping the upper or lower move area. The values
// are those of the stored control setting.
enum class TouchMovementType : int32_t { Swipe = 0, Tap = 1 };
