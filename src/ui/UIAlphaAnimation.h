#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIAnimationTweener.h"

struct UIAlphaAnimationInfo : UIAnimationInfo {
    engine::Ref<engine::CanvasGroup> cg;
    float minAlpha = 0.0f;  // hidden
    float maxAlpha = 1.0f;  // shown
    bool changeInteractableStatus = true;
    bool alwaysInteractable = false;
};

// Fades a canvas group. After every finish and skip the group's input follows the rule: always on with
// alwaysInteractable, else with changeInteractableStatus on exactly while shown; so a group being shown
// takes input once its fade has ended, and one being hidden until its fade ends.
class UIAlphaAnimation : public UIAnimationTweener {
public:
    UIAlphaAnimationInfo info;

    UIAnimationInfo& InfoBase() override { return info; }
    void OnEditorReset() override;
    void SkipAnimation(bool show) override;
    void OnAnimationFinish() override;

protected:
    std::optional<engine::TweenHandle> Tweener() override;

private:
    void ApplyInteraction();
};
