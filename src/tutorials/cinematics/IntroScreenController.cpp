/*
 * Puts the playing level's chapter and name on a panel, starts its animation and reports the end
 * after a delay. Without a playing level the labels keep the ids they had, yet the events, the
 * trigger and the delayed callback still run.
 */
#include "tutorials/cinematics/IntroScreenController.h"

#include "app/ComponentExtensions.h"
#include "match/levels/LevelManagerInfo.h"
#include "platform/render/Animator.h"
#include "platform/ui/LocalizedLabel.h"

namespace Cinematics {

IntroScreenController::IntroScreenController() : hash(engine::Animator::StringToHash("Play")) {}

void IntroScreenController::Show(std::function<void()> finish) {
    if (LevelManagerInfo* levels = LevelManagerInfo::Instance()) {
        if (const LevelManagerInfo::LevelPtr& level = levels->PlayingLevel()) {
            if (chapterLocalization) chapterLocalization->SetId(level->GetChapter().nameId);
            if (levelLocalization) levelLocalization->SetId(level->nameId);
        }
    }
    onStart.Invoke();
    if (anim) anim->SetTrigger(hash);
    // The delayed callback holds a Ref and tests it, so onFinish is skipped once the controller is
    // gone while finish is still called.
    engine::Ref<IntroScreenController> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self, finish = std::move(finish)] {
            if (self) self->onFinish.Invoke();
            if (finish) finish();
        },
        duration);
}

}  // namespace Cinematics
