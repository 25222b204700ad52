#pragma once
#include "platform/core/Random.h"

namespace Utilities::Audio {

// An index in [min, max) that differs from `old` when there are two or more to choose from; `old`
// then holds it. With fewer, `min` and `old` stays.
inline int PickIndexNoRepeat(int& old, int min, int max) {
    if (max - min < 2) return min;
    int pick;
    do {
        pick = engine::Random::Range(min, max);
    } while (pick == old);
    old = pick;
    return pick;
}

}  // namespace Utilities::Audio
