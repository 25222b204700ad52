/*
 * Turns taps and holds into dialogue skips and whole skips of a cut scene. The touch controls call
 * OnSkip and OnSkipAll, which check Ready before they reach the controller, while Tick draws the
 * hold's progress from the state OnSkipAll keeps. The controls are created in OnCreated, follow
 * the component's activation and are disposed on removal.
 */
#include "tutorials/cinematics/CinematicsInputManager.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tutorials/cinematics/CinematicControllerBase.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"
#include "ui/layout/UIHelper.h"
#include "ui/pointer/PointOverRectTransform.h"

namespace Cinematics {

namespace {
using Phase = engine::InputActionContext::Phase;
}

std::string CinematicsInputManager::FocusGroup() const {
    return InputHelper::GameFocus();
}

void CinematicsInputManager::OnCreated() {
    if (holdUI) {
        holdUI->fillAmount = 0.0f;
        holdUIRT = holdUI->Owner().GetComponent<engine::RectTransform>();
        // The nearest canvas above the ring gives the space its position is converted into. If
        // none is found, the ring still fills but is not moved.
        for (engine::SceneObject* o = holdUI->Owner().Parent(); o; o = o->Parent()) {
            if (o->GetComponent<engine::Canvas>()) {
                canvasRT = o->GetComponent<engine::RectTransform>();
                break;
            }
        }
    }
    controls = std::make_unique<CinematicsTouchControls>();
}

void CinematicsInputManager::OnActivated() {
    if (controls) controls->Enable();
}

void CinematicsInputManager::OnDeactivated() {
    if (controls) controls->Disable();
    // A hold cut short by deactivation must not go on filling the ring afterwards.
    holding = false;
}

void CinematicsInputManager::OnFirstTick() {
    if (controls) controls->Skip().SetCallbacks(this);
}

void CinematicsInputManager::OnRemoved() {
    if (controls) controls->Dispose();
    controls.reset();
}

bool CinematicsInputManager::Ready() const {
    if (!cinematics || !cinematics->IsPlaying()) return false;
    if (!InputManager::HasFocus(this)) return false;
    return !(uiOver && uiOver->PointIsOver(Pointer()));
}

glm::vec2 CinematicsInputManager::Pointer() const {
    return controls ? controls->Skip().Position()->ReadVector2() : glm::vec2(0.0f);
}

// The skip comes with the performed phase, after the time in the binding's Hold interaction;
// holdTime scales the ring alone, so the two should agree. A press that starts over uiOver leaves
// holding false, so sliding off it and completing the hold skips nothing.
void CinematicsInputManager::OnSkipAll(const engine::InputActionContext& context) {
    if (context.phase == Phase::Started) {
        if (!Ready()) return;
        holding = true;
        holdStartTime = engine::Time::ScaledTime();
    } else if (context.phase == Phase::Canceled) {
        holding = false;
    } else if (Ready() && holding) {
        holding = false;
        cinematics->SkipAll();
    }
}

void CinematicsInputManager::OnSkip(const engine::InputActionContext& context) {
    if (context.phase != Phase::Performed || !Ready()) return;
    const float now = engine::Time::ScaledTime();
    // The field holds the time of the last accepted tap, and its start at minus infinity lets the
    // first one through. After a skip at 10.0 a tap at 10.2 is dropped without restarting the
    // wait, and one at 10.3 counts.
    if (now - timeSinceLastSkip <= coolTime) return;
    timeSinceLastSkip = now;
    cinematics->SkipDialogue();
}

void CinematicsInputManager::Tick() {
    float fill = 0.0f;
    if (holding) {
        fill = std::clamp((engine::Time::ScaledTime() - holdStartTime) / holdTime, 0.0f, 1.0f);
        // The first tenth of the hold shows no ring, so a short tap does not flash it: with
        // holdTime 1, 0.05 s gives 0 and 0.5 s gives half a ring.
        if (fill > 0.1f) {
            if (holdUIRT && canvasRT)
                holdUIRT->SetAnchoredPosition(Utilities::UI::UIHelper::ScreenToCanvas(*canvasRT, Pointer()));
        } else {
            fill = 0.0f;
        }
    }
    if (holdUI) holdUI->fillAmount = fill;
}

}  // namespace Cinematics
