/*
 * Plays out gained fame points one slot at a time, with a level-up whenever the row of slots is
 * full. Show works out the levels and the slots already filled, then ShowThenUnlock opens the
 * screen and asks for the unlock a second later. That starts Points straight away or once a
 * tutorial completes. Points fills the slots, hides the screen and fires OnFinish; its waits are
 * the animation lengths measured in OnFirstTick.
 */
#include "match/results/UnlockFameScreen.h"

#include <string>

#include "app/audio/AudioMngr.h"
#include "platform/ui/Label.h"
#include "progression/xp/XPManager.h"
#include "tutorials/TutorialBase.h"
#include "ui/UIAnimator.h"

namespace {
void PlaySfx(const Utilities::Audio::ClipInfo& clip) {
    if (!clip.Clip()) return;
    if (auto* channel = Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::SFX))
        channel->Play(clip);
}
}  // namespace

float UnlockFameScreen::LongestTime(const UIAnimator* animator) {
    const UIAnimation* longest = animator ? animator->LongestAnimation() : nullptr;
    return longest ? longest->InfoBase().TotalTime() : 0.0f;
}

void UnlockFameScreen::OnFirstTick() {
    waitForAnim = pointsAnim.empty() ? 0.0f : LongestTime(pointsAnim.front().Get());
    waitForAnimLevelUp = LongestTime(levelUpAnim.Get());
}

void UnlockFameScreen::Show(std::shared_ptr<const UnlockableScreenUIBase::Args> args) {
    // A null or differently typed argument gives a null pointer here, which counts as no fame
    // gained and none held before.
    const auto* fame = dynamic_cast<const Args*>(args.get());
    gainedFamePoints = fame ? fame->GainedFame : 0;
    previousFamePoints = fame ? fame->PreviousFame : 0;
    previousFameLevel = XP::XPManager::CalculateFameLevel(previousFamePoints, previousFameExtra);
    newFameLevel = XP::XPManager::CalculateFameLevel(previousFamePoints + gainedFamePoints, newFameExtra);
    if (preivousLevelTxt) preivousLevelTxt->text = std::to_string(previousFameLevel);
    if (newLevelTxt) newLevelTxt->text = std::to_string(newFameLevel);
    for (size_t i = 0; i < pointsAnim.size(); ++i) {
        // Slots below previousFameExtra count as filled earlier; Points goes on from the next one.
        if (UIAnimator* slot = pointsAnim[i].Get())
            slot->SkipAnimation(static_cast<int64_t>(i) < previousFameExtra);
    }
    StartRoutine(ShowThenUnlock());
}

engine::Routine UnlockFameScreen::ShowThenUnlock() {
    UI_AnimateShow(nullptr);
    co_await engine::WaitForSeconds(1.0f);
    UI_AnimateUnlock(nullptr);
}

// A tutorial gone (completed earlier, it removes itself) or completed lets the points fill at once;
// otherwise they fill when it first completes, and only then.
void UnlockFameScreen::UI_AnimateUnlock(Callback) {
    Utilities::Tutorial::TutorialBase* step = tutorial.Get();
    if (!step || step->IsCompleted()) {
        StartRoutine(Points());
        return;
    }
    // Drops the subscription of an earlier showing, so one completion can't start Points twice.
    step->OnComplete.Unsubscribe(tutorialDone_);
    engine::Ref<UnlockFameScreen> self(this);
    engine::Ref<Utilities::Tutorial::TutorialBase> stepRef(step);
    tutorialDone_ = step->OnComplete.Subscribe(*this, [self, stepRef] {
        if (!self) return;
        if (stepRef) stepRef->OnComplete.Unsubscribe(self->tutorialDone_);
        self->StartRoutine(self->Points());
    });
    // Started after subscribing, so a tutorial that completes at once is still noticed.
    step->StartTutorial();
}

engine::Routine UnlockFameScreen::Points() {
    const int64_t slots = static_cast<int64_t>(pointsAnim.size());
    // Starts one below the first empty slot because the loop steps up before showing. With 5
    // slots, 3 filled and 4 points gained, it shows slots 3 and 4, levels up and empties the row,
    // resets to -1, then shows slots 0 and 1.
    int64_t slot = previousFameExtra - 1;
    for (int64_t count = 0; count < gainedFamePoints; ++count) {
        slot += 1;
        if (slot >= 0 && slot < slots && pointsAnim[static_cast<size_t>(slot)])
            pointsAnim[static_cast<size_t>(slot)]->Show();
        PlaySfx(pointSFX);
        co_await engine::WaitForSeconds(waitForAnim);
        if (slots > 0 && slot >= slots - 1) {
            if (levelUpAnim) levelUpAnim->Show();
            PlaySfx(levelUpSFX);
            for (auto& each : pointsAnim) {
                if (each) each->Hide();
            }
            co_await engine::WaitForSeconds(waitForAnimLevelUp);
            slot = -1;
        }
    }
    engine::Ref<UnlockFameScreen> self(this);
    UI_AnimateHide([self] {
        if (!self) return;
        self->SetTrigger(self->unlockHash);
        self->OnFinish.Invoke();
    });
}

void UnlockFameScreen::UI_AnimateHide(Callback done) {
    StartRoutine(Hide(std::move(done)));
}

engine::Routine UnlockFameScreen::Hide(Callback done) {
    // Together with the next wait, this keeps the screen in view for 1.5 seconds before the base
    // class hides it.
    co_await engine::WaitForSeconds(1.0f);
    co_await engine::WaitForSeconds(0.5f);
    UnlockableScreenAnimator::UI_AnimateHide(std::move(done));
}
