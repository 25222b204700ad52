#pragma once
#include <vector>

namespace engine {
class Object;
}

struct UIAnimatorBehaviour;

// Each frame of a sequence, makes the bound animator follow the last clip input with weight.
class UIAnimatorMixer {
public:
    struct Input {
        float weight = 0.0f;
        const UIAnimatorBehaviour* behaviour = nullptr;
    };

    // Does nothing unless `bound` is a UIAnimator. The wanted state is the `show` of the last input, in
    // input order, whose weight is above 0, or hidden when none has weight. While the game runs the
    // animator shows or hides (nothing while the state holds); in a preview it jumps.
    void ProcessFrame(engine::Object* bound, const std::vector<Input>& inputs, bool gameRunning) const;
};
