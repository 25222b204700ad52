/*
 * Turns the weighted clip inputs of one frame into a single show or hide request for the animator.
 */
#include "ui/UIAnimatorMixer.h"

#include "ui/UIAnimator.h"
#include "ui/UIAnimatorTrack.h"

void UIAnimatorMixer::ProcessFrame(engine::Object* bound, const std::vector<Input>& inputs,
                                   bool gameRunning) const {
    auto* animator = dynamic_cast<UIAnimator*>(bound);
    if (!animator) return;
    bool show = false;
    for (const Input& input : inputs) {
        // Weights are not compared: with 0.9 for show followed by 0.1 for hide, the result is
        // hide.
        if (input.weight > 0.0f && input.behaviour) show = input.behaviour->show;
    }
    if (!gameRunning) {
        animator->SkipAnimation(show);
    } else if (show) {
        animator->Show();
    } else {
        animator->Hide();
    }
}
