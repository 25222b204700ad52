#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/Input.h"

// Follows every finger on the screen from press to release and tells a swipe from a touch. A touch
// that is cancelled (the window lost focus, released outside it) ends without counting as a swipe.
class SwipeManager {
public:
    // One finger press, from down to up.
    class Swipe {
    public:
        Swipe(float minimumDistance = 0.2f, float maximumTime = 1.0f, float threshold = 0.9f)
            : minimunSwipeDistance(minimumDistance),
              maximumSwipeTime(maximumTime),
              directionThreshold(threshold) {}

        int32_t fingerIndex = -1;
        glm::vec2 startSwipePosition{0.0f};
        float startSwipeTime = 0.0f;
        glm::vec2 endSwipePosition{0.0f};
        float endSwipeTime = 0.0f;
        float minimunSwipeDistance;  // screen pixels
        float maximumSwipeTime;      // seconds
        float directionThreshold;    // least cosine to the vertical for an up or down swipe

        engine::Event<glm::vec2, float> OnSwipe;  // (unit direction, time)
        engine::Event<float> OnUp;
        engine::Event<float> OnDown;

        int32_t FingerIndex() const { return fingerIndex; }
        glm::vec2 StartPosition() const { return startSwipePosition; }
        void StartSwipe(glm::vec2 position, int32_t finger);
        void EndSwipe(glm::vec2 position);
        // A later end never counts as a swipe.
        void CancelSwipe();

    private:
        void DetectSwipe();
    };

    static constexpr size_t kFingers = 10;

    SwipeManager() = default;
    SwipeManager(const SwipeManager&) = delete;
    SwipeManager& operator=(const SwipeManager&) = delete;
    ~SwipeManager() { Disable(); }

    engine::Event<glm::vec2, float, int32_t> OnFingerDown;  // (screen position, time, finger)
    engine::Event<glm::vec2, float, int32_t> OnFingerUp;
    engine::Event<Swipe&> OnSwipeStart;
    engine::Event<Swipe&> OnSwipeEnd;
    // The swipe of each finger index while that finger is down.
    std::array<std::unique_ptr<Swipe>, kFingers> Swipes;

    bool Enabled() const { return static_cast<bool>(down_); }
    void Enable();
    void Disable();

private:
    void FingerDown(const engine::Touch& touch);
    void FingerUp(const engine::Touch& touch);

    engine::Subscription down_, up_;
};
