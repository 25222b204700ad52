/*
 * Maps progress t to an eased value. EaseValue splits the enum number into a family and a shape,
 * In supplies the family's curve, and the out and in-out shapes mirror it; values outside the
 * range of curves return t unchanged.
 */
#include "platform/ui/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // The pieces meet: at t = 1 / d this one gives n / d^2 = 1, and the next gives n * (0.5 / d)^2
    // + 0.75 = 1.
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "in" shape of each family; "out" and "in-out" are built from it.
float In(int family, float t) {
    switch (family) {
        case 0:
            return t * t;
        case 1:
            return t * t * t;
        case 2:
            return t * t * t * t;
        case 3:
            return t * t * t * t * t;
        case 4:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case 5:
            // The power alone would start at 2^-10, about 0.001, and not at 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case 6:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case 7:
            return 1.0f - OutBounce(1.0f - t);
        case 8: {
            constexpr float s = 1.70158f;
            return t * t * ((s + 1.0f) * t - s);
        }
        case 9:
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * kPi) / 0.3f);
        default:
            return t;
    }
}
}  // namespace

float EaseValue(Ease ease, float t) {
    const int n = static_cast<int>(ease);
    if (n < static_cast<int>(Ease::InQuad) || n > static_cast<int>(Ease::InOutElastic)) return t;
    // Holds only while InQuad is 2 and each family has its three shapes in a row: 6 gives family 1
    // and shape 1, and t = 0.5 then yields 1 - 0.5^3 = 0.875.
    const int family = (n - 2) / 3, shape = (n - 2) % 3;
    switch (shape) {
        case 0:
            return In(family, t);
        case 1:
            return 1.0f - In(family, 1.0f - t);
        default:
            // Each half runs the curve at double speed and half height, so the two meet at 0.5.
            return t < 0.5f ? 0.5f * In(family, 2.0f * t) : 1.0f - 0.5f * In(family, 2.0f - 2.0f * t);
    }
}

}  // namespace engine
