#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/MenuBase.h"
#include "ui/UIAnimator.h"

class GameManagerBase;

// The in-match pause menu behind the pause button. Shown, it pauses the fight and freezes game time
// once its show animation has finished; hidden, it resumes and lets time run again as soon as the hide
// starts. Cancel ends the match at the normal time scale. Once the match completes or is cancelled the
// menu and its button are hidden for good. The button appears when the fight starts.
class PauseMenu : public MenuBase {
public:
    engine::Ref<UIAnimator> pauseButtonAnimation;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> overlayButton;
    float originalTimeScale = 1.0f;
    bool alreadyCompleted = false;

    std::string FocusGroup() const override;
    void OnCreated() override;
    // Only while the fight is on and the match is not over.
    void Show() override;
    void Hide() override;
    void Cancel();
    void OnRemoved() override;

private:
    void Finish();
    engine::Ref<GameManagerBase> manager_;
    bool timeFrozen_ = false;
    engine::Subscription onComplete_, onCancel_, onFightStart_;
};
