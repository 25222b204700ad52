#pragma once
#include <glm/glm.hpp>

#include "platform/core/Color.h"

// Comparisons and blends the UI animation kinds share.
namespace UIAnimationMath {

inline constexpr float kEpsilon = 1e-10f;

inline bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kEpsilon;
}

inline bool SamePoint(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d) < kEpsilon;
}

// Not clamped: a curve that overshoots moves the value past its target.
template <class T>
T Lerp(const T& a, const T& b, float v) {
    return a + (b - a) * v;
}

inline float Clamp01(float v) {
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}

}  // namespace UIAnimationMath
