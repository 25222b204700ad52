/*
 * Turns finger presses and releases into swipe events. While enabled, a press creates a Swipe in
 * its finger's slot and hands it to OnSwipeStart, where a listener can subscribe to that swipe's
 * own events. The release takes it out of the slot, measures it, which raises those events if it
 * qualifies, and then passes it to OnSwipeEnd. Fingers beyond the slots raise only the plain down
 * and up events.
 */
#include "combat/input/SwipeManager.h"

#include <limits>

#include "platform/core/Time.h"

void SwipeManager::Swipe::StartSwipe(glm::vec2 position, int32_t finger) {
    startSwipePosition = position;
    fingerIndex = finger;
    startSwipeTime = engine::Time::ScaledTime();
}

void SwipeManager::Swipe::EndSwipe(glm::vec2 position) {
    endSwipePosition = position;
    endSwipeTime = engine::Time::ScaledTime();
    DetectSwipe();
}

void SwipeManager::Swipe::CancelSwipe() {
    // Makes the duration infinite, so the time test in DetectSwipe fails.
    startSwipeTime = -std::numeric_limits<float>::infinity();
}

void SwipeManager::Swipe::DetectSwipe() {
    const glm::vec2 delta = endSwipePosition - startSwipePosition;
    const float distance = glm::length(delta);
    if (distance < minimunSwipeDistance || !(endSwipeTime - startSwipeTime <= maximumSwipeTime)) return;
    if (distance <= 0.0f) return;  // a zero minimum distance still has no direction to give
    const glm::vec2 direction = delta / distance;
    const float now = engine::Time::ScaledTime();
    OnSwipe.Invoke(direction, now);
    // With a threshold of 0.5 a swipe may lean just under 60 degrees from the vertical: a delta of
    // (30, 40) gives direction (0.6, 0.8), and 0.8 raises OnUp.
    if (glm::dot(direction, glm::vec2(0, 1)) > directionThreshold) OnUp.Invoke(now);
    if (glm::dot(direction, glm::vec2(0, -1)) > directionThreshold) OnDown.Invoke(now);
}

void SwipeManager::Enable() {
    // A second subscription would overwrite the handles that Disable needs.
    if (down_) return;
    down_ = engine::Input::OnFingerDown().Subscribe([this](const engine::Touch& t) { FingerDown(t); });
    up_ = engine::Input::OnFingerUp().Subscribe([this](const engine::Touch& t) { FingerUp(t); });
}

void SwipeManager::Disable() {
    if (!down_) return;
    engine::Input::OnFingerDown().Unsubscribe(down_);
    engine::Input::OnFingerUp().Unsubscribe(up_);
    down_ = up_ = {};
    for (auto& swipe : Swipes)
        swipe.reset();  // presses seen so far end with the tracking
}

void SwipeManager::FingerDown(const engine::Touch& touch) {
    OnFingerDown.Invoke(touch.position, engine::Time::ScaledTime(), touch.fingerId);
    if (touch.fingerId < 0 || static_cast<size_t>(touch.fingerId) >= kFingers) return;
    auto swipe = std::make_unique<Swipe>(0.2f, 1.0f, 0.5f);
    swipe->StartSwipe(touch.position, touch.fingerId);
    // The object stays where it is on the heap when its pointer moves, so this reference holds.
    Swipe& started = *swipe;
    Swipes[static_cast<size_t>(touch.fingerId)] = std::move(swipe);
    OnSwipeStart.Invoke(started);
}

void SwipeManager::FingerUp(const engine::Touch& touch) {
    OnFingerUp.Invoke(touch.position, engine::Time::ScaledTime(), touch.fingerId);
    if (touch.fingerId < 0 || static_cast<size_t>(touch.fingerId) >= kFingers) return;
    // A release whose press was not seen has no swipe.
    std::unique_ptr<Swipe> swipe = std::move(Swipes[static_cast<size_t>(touch.fingerId)]);
    if (!swipe) return;
    if (touch.phase == engine::TouchPhase::Canceled) swipe->CancelSwipe();
    swipe->EndSwipe(touch.position);
    // Raised for cancelled touches too. The swipe is destroyed on return, so a listener must not
    // keep the reference.
    OnSwipeEnd.Invoke(*swipe);
}
