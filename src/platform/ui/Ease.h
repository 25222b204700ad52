#pragma once

namespace engine {

// The ease kinds of the tweens, by number (settings records store the number). Each maps the elapsed
// fraction t of a tween (0..1) to its progress (0 at the start, 1 at the end; Back and Elastic pass
// beyond 1 on the way).
//
//   0 Linear      1 Linear (the same)
//   2 InQuad      3 OutQuad      4 InOutQuad
//   5 InCubic     6 OutCubic     7 InOutCubic
//   8 InQuart     9 OutQuart    10 InOutQuart
//  11 InQuint    12 OutQuint    13 InOutQuint
//  14 InSine     15 OutSine     16 InOutSine
//  17 InExpo     18 OutExpo     19 InOutExpo
//  20 InCirc     21 OutCirc     22 InOutCirc
//  23 InBounce   24 OutBounce   25 InOutBounce
//  26 InBack     27 OutBack     28 InOutBack
//  29 InElastic  30 OutElastic  31 InOutElastic
//  38 Custom: the tween's own curve (AnimationCurve over 0..1)
// Any other number eases linearly.
enum class Ease : int {
    Linear = 1,
    InQuad = 2,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Custom = 38,
};

// The progress at fraction t for every kind but Custom (which the tween evaluates with its curve).
float EaseValue(Ease ease, float t);

}  // namespace engine
