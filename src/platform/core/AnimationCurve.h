#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// One key of a curve: the value at a time, with the slopes (value per time) arriving at the key and
// leaving it. An infinite slope holds the value until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A curve of time to value through keys, cubic Hermite between neighbours. Before the first key and after
// the last it holds their values; a curve without keys is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // From (t0, v0) to (t1, v1) with flat ends: the smooth step 3s^2 - 2s^3 in between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    // Keeps the keys sorted by time; returns the new key's index.
    int AddKey(Keyframe key);
    size_t Length() const { return keys_.size(); }

    template <class V>
    void Fields(V& v) {
        v("keys", keys_);
        Sort();
    }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
