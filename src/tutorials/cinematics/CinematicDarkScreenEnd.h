#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Animator;
}

namespace Cinematics {

// The dark fade over a cut scene's end: to black in `timeToHide`, back over the rest of `duration`.
// `onDark` runs under the dark screen, `onFinish` when the fade is over. It sits at the top of the
// scene so it covers everything; an inactive one sets its trigger but calls neither callback.
class CinematicDarkScreenEnd : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    float timeToHide = 0.15f;
    float duration = 1.0f;
    bool showOnFinish = true;
    bool showOnSkip = true;
    int32_t hash;
    engine::Wait yieldDark;
    engine::Wait yieldFinish;
    std::function<void()> onDark;
    std::function<void()> onFinish;
    engine::RoutineHandle routine;

    bool IsShowing() const { return isShowing_; }
    void SetIsShowing(bool showing) { isShowing_ = showing; }

    CinematicDarkScreenEnd();
    void Show(std::function<void()> dark, std::function<void()> finish);
    void CancelRoutine();
    engine::Routine ShowRoutine();

    void OnCreated() override;
    void OnDeactivated() override { CancelRoutine(); }
    void OnRemoved() override { CancelRoutine(); }

private:
    bool isShowing_ = false;
};

}  // namespace Cinematics
