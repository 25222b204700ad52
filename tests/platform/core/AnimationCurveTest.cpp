/*
 * Checks single curve evaluations against values worked out by hand, at times inside and outside
 * the keys, and checks that a key added out of order is sorted in.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/AnimationCurve.h"

using engine::AnimationCurve;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time, value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The fourth number of a key is its outgoing slope. In the tangent row the midpoint takes 0.5
    // from the end value and 0.125 * 2 from that slope, which gives 0.75.
    const Case cases[] = {
        {"smooth step inside", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 3 * 0.0625f - 2 * 0.015625f},
        {"smooth step before", AnimationCurve::EaseInOut(0, 0, 1, 1), -1.0f, 0.0f},
        {"smooth step after", AnimationCurve::EaseInOut(0, 0, 1, 1), 7.0f, 1.0f},
        {"linear", AnimationCurve::Linear(0, 2, 4, 10), 1.0f, 4.0f},
        {"tangents shape the segment", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
        {"a step holds until the next key", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1.0f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f);
    }
    AnimationCurve keys;
    keys.AddKey({1, 10, 0, 0});
    // Added second but earlier in time, so it lands at index 0; with flat slopes the midpoint
    // between 0 and 10 is then 5.
    const int index = keys.AddKey({0, 0, 0, 0});
    EXPECT_EQ(index, 0) << "keys stay sorted by time";
    EXPECT_EQ(keys.Evaluate(0.5f), 5.0f);
}
