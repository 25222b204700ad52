#pragma once
#include <cstdint>
#include <vector>

#include "app/audio/ClipInfo.h"
#include "match/results/UnlockableScreenAnimator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Label;
}
namespace Utilities::Tutorial {
class TutorialBase;
}

// The fame reward after the first win over a bounty: the fame level before and after, and one slot
// lit per point gained; a full row of slots plays the level-up, empties the row and goes on from its
// first slot. A tutorial not yet completed runs before the first point fills.
class UnlockFameScreen : public UnlockableScreenAnimator {
public:
    struct Args : UnlockableScreenUIBase::Args {
        int64_t PreviousFame = 0;
        int64_t GainedFame = 0;
    };

    engine::Ref<engine::Label> preivousLevelTxt;
    engine::Ref<engine::Label> newLevelTxt;
    engine::Ref<UIAnimator> levelUpAnim;
    std::vector<engine::Ref<UIAnimator>> pointsAnim;  // one per fame slot of a level
    engine::Ref<Utilities::Tutorial::TutorialBase> tutorial;
    Utilities::Audio::ClipInfo pointSFX;
    Utilities::Audio::ClipInfo levelUpSFX;
    int64_t gainedFamePoints = 0;
    int64_t previousFamePoints = 0;
    int64_t previousFameLevel = 0;
    int64_t previousFameExtra = 0;
    int64_t newFameLevel = 0;
    int64_t newFameExtra = 0;
    float waitForAnim = 0.0f;
    float waitForAnimLevelUp = 0.0f;

    void OnFirstTick() override;
    void Show(std::shared_ptr<const UnlockableScreenUIBase::Args> args) override;
    void UI_AnimateUnlock(Callback done) override;
    void UI_AnimateHide(Callback done) override;

private:
    engine::Routine ShowThenUnlock();
    engine::Routine Points();
    engine::Routine Hide(Callback done);
    static float LongestTime(const UIAnimator* animator);

    engine::Subscription tutorialDone_;
};
