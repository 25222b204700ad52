/*
 * Turns finger and key events into the OnUp, OnDown and OnShoot events that PlayerInput listens
 * to. SwipeManager reports fingers and swipes; FingerDown sorts out touches on the UI, starts
 * shooting and handles tap hops, while StartSwipe ties swipe hops to the gesture. Tick then
 * follows the shooting finger for automatic fire. Commands pass only while this object has the
 * input focus, but finger releases are handled regardless.
 */
#include "combat/input/GameInputManager.h"

#include <stdexcept>

#include "app/SingleInstance.h"
#include "combat/input/ControlSetting.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

namespace {
constexpr glm::vec2 kNoPosition{-1.0f, -1.0f};

// Guards the indexing of uiFinger_. A finger outside the slots can still shoot and move; it just
// can't be remembered as belonging to the UI.
bool InSlots(int32_t finger) {
    return finger >= 0 && static_cast<size_t>(finger) < SwipeManager::kFingers;
}
}  // namespace

std::string GameInputManager::FocusGroup() const {
    return InputHelper::GameFocus();
}

void GameInputManager::OnSelect() {
    throw std::logic_error("GameInputManager::OnSelect is not implemented");
}

void GameInputManager::OnDeselect() {
    throw std::logic_error("GameInputManager::OnDeselect is not implemented");
}

bool GameInputManager::HasFocus() const {
    return InputManager::HasFocus(this);
}

void GameInputManager::OnCreated() {
    // If the claim fails, touchControls stays null, which is why the other hooks test it.
    if (!ClaimSingleInstance(instance_, *this)) return;
    shootingFingerId = -1;
    touchControls = std::make_unique<TouchControls>();
}

void GameInputManager::OnActivated() {
    if (touchControls) touchControls->Enable();
    if (movementControlType == TouchMovementType::Swipe) EnableSwipe();
}

void GameInputManager::OnDeactivated() {
    DisableSwipe();
    if (touchControls) touchControls->Disable();
    // Fingers held now are never seen lifting: nothing stays followed.
    shooting = Shooting = false;
    shootingFingerId = -1;
    uiFinger_.fill(false);
}

void GameInputManager::OnFirstTick() {
    if (touchControls) {
        keyUp_ = touchControls->Up()->started.Subscribe(
            *this, [this](const engine::InputActionContext&) { Up(kNoPosition); });
        keyDown_ = touchControls->Down()->started.Subscribe(
            *this, [this](const engine::InputActionContext&) { Down(kNoPosition); });
    }
    // The stored choice replaces the mode the component started with.
    SetMovementControlType(ControlSetting::Stored());
}

void GameInputManager::OnRemoved() {
    ReleaseSingleInstance(instance_, *this);
    if (touchControls) {
        touchControls->Up()->started.Unsubscribe(keyUp_);
        touchControls->Down()->started.Unsubscribe(keyDown_);
    }
}

void GameInputManager::SetMovementControlType(TouchMovementType type) {
    movementControlType = type;
    const bool tap = type == TouchMovementType::Tap;
    // Any other type is recorded, but the move areas and the tracker stay as they were.
    if (type != TouchMovementType::Tap && type != TouchMovementType::Swipe) return;
    if (m_moveAreaSwipe) m_moveAreaSwipe->Owner().SetActive(!tap);
    if (m_moveAreaTapUp) m_moveAreaTapUp->Owner().SetActive(tap);
    if (m_moveAreaTapDown) m_moveAreaTapDown->Owner().SetActive(tap);
    // The finger tracker feeds shooting in both modes.
    EnableSwipe();
}

void GameInputManager::EnableSwipe() {
    // A second round of subscriptions would run the handlers twice and overwrite the handles
    // needed to remove the first.
    if (isSwipeEnabled) return;
    isSwipeEnabled = true;
    swipeManager.Enable();
    swipeStart_ = swipeManager.OnSwipeStart.Subscribe([this](SwipeManager::Swipe& s) { StartSwipe(s); });
    fingerDown_ = swipeManager.OnFingerDown.Subscribe(
        [this](glm::vec2 position, float time, int32_t finger) { FingerDown(position, time, finger); });
    fingerUp_ = swipeManager.OnFingerUp.Subscribe(
        [this](glm::vec2 position, float time, int32_t finger) { FingerUp(position, time, finger); });
}

void GameInputManager::DisableSwipe() {
    if (!isSwipeEnabled) return;
    isSwipeEnabled = false;
    // The handlers go before the tracker stops, so nothing it might raise while stopping reaches
    // them.
    swipeManager.OnSwipeStart.Unsubscribe(swipeStart_);
    swipeManager.OnFingerDown.Unsubscribe(fingerDown_);
    swipeManager.OnFingerUp.Unsubscribe(fingerUp_);
    swipeManager.Disable();
}

void GameInputManager::Up(glm::vec2 position) {
    // Focus is tested when the hop is raised, not when the gesture began: a swipe started in focus
    // does nothing if the focus has gone since. The time is game time, the clock PlayerInput
    // compares it with.
    if (HasFocus()) OnUp.Invoke(position, engine::Time::ScaledTime());
}

void GameInputManager::Down(glm::vec2 position) {
    if (HasFocus()) OnDown.Invoke(position, engine::Time::ScaledTime());
}

bool GameInputManager::Over(const engine::Ref<Utilities::UI::PointOverRectTransformBase>& area,
                            glm::vec2 point) {
    return area && area->PointIsOver(point);
}

bool GameInputManager::OverUi(glm::vec2 point) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    // With no event system, no point counts as being over the UI.
    return events && !events->RaycastAll(point).empty();
}

void GameInputManager::FingerDown(glm::vec2 position, float time, int32_t finger) {
    // Finger numbers are reused, so an old UI mark is wiped even when the focus is elsewhere.
    if (InSlots(finger)) uiFinger_[static_cast<size_t>(finger)] = false;
    if (!HasFocus()) return;
    if (Over(m_uiArea, position) || OverUi(position)) {
        // Remembered because the swipe is recognised later, when StartSwipe must still know where
        // the finger landed.
        if (InSlots(finger)) uiFinger_[static_cast<size_t>(finger)] = true;
        return;
    }
    const bool inShootArea = Over(m_shootArea, position);
    // Only the first finger is followed, though each touch in the area raises OnShoot. If finger 0
    // is held and finger 1 taps, both shoot but shootingFingerId stays 0; once finger 0 lifts,
    // nothing is followed until a new touch, even if finger 1 is still down.
    if (!shooting && inShootArea) {
        shooting = true;
        shootingFingerId = finger;
    }
    if (inShootArea) OnShoot.Invoke(position, time);
    // Not an alternative to shooting: a touch where a move area and the shoot area overlap does
    // both.
    if (movementControlType == TouchMovementType::Tap) {
        if (m_moveAreaTapUp && m_moveAreaTapUp->PointIsOver(position)) Up(position);
        if (m_moveAreaTapDown && m_moveAreaTapDown->PointIsOver(position)) Down(position);
    }
}

void GameInputManager::FingerUp(glm::vec2, float, int32_t finger) {
    if (InSlots(finger)) uiFinger_[static_cast<size_t>(finger)] = false;
    // No focus test here, or a finger lifted while another screen has the focus would remain
    // followed.
    if (shooting && finger == shootingFingerId) {
        shooting = false;
        shootingFingerId = -1;
    }
}

void GameInputManager::StartSwipe(SwipeManager::Swipe& swipe) {
    // The tracker also runs in tap mode, for shooting, so its swipes have to be turned away here.
    if (movementControlType != TouchMovementType::Swipe) return;
    const int32_t finger = swipe.FingerIndex();
    if (InSlots(finger) && uiFinger_[static_cast<size_t>(finger)]) return;
    if (!Over(m_moveAreaSwipe, swipe.StartPosition())) return;
    // Tied to this component: a swipe still in progress when the match goes raises nothing.
    swipe.OnUp.Subscribe(*this, [this](float) { Up(kNoPosition); });
    swipe.OnDown.Subscribe(*this, [this](float) { Down(kNoPosition); });
}

void GameInputManager::Tick() {
    // The lower-case flag means that a finger is followed, the upper-case one that it is inside
    // the shoot area this frame. Sliding out of the area clears only the second, so sliding back
    // in resumes fire without a new touch.
    if (!shooting) {
        Shooting = false;
        return;
    }
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.fingerId != shootingFingerId) continue;
        // Read from the live touches, since FingerDown only reports where the finger landed.
        ShootingPosition = touch.position;
        Shooting = Over(m_shootArea, ShootingPosition);
        return;
    }
    // The finger went without a release reaching us (the tracker was off meanwhile).
    shooting = Shooting = false;
    shootingFingerId = -1;
}
