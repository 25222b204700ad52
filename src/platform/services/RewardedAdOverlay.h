#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace engine::services {

// The full-screen overlay of a local rewarded video: it covers the game (and takes every pointer press),
// counts down in real time and offers a close button. The countdown's end earns the reward once;
// closing ends the showing (with or without the reward). Headless, the showing ends by itself after a
// number of frames, rewarded.
class RewardedAdOverlay : public Component {
public:
    // Builds the overlay as a root kept across scene loads, above every other canvas.
    static RewardedAdOverlay* Open(float seconds, int headlessFrames, std::function<void()> onReward,
                                   std::function<void()> onClosed);

    float Remaining() const { return remaining_; }
    bool Rewarded() const { return rewarded_; }
    Button* CloseButton() const { return closeButton_.Get(); }
    // The close button: ends the showing and removes the overlay.
    void Close();

    void Tick() override;

private:
    void Refresh();

    float remaining_ = 0.0f;
    int framesLeft_ = 0;
    bool headless_ = false;
    bool rewarded_ = false;
    bool closed_ = false;
    std::function<void()> onReward_;
    std::function<void()> onClosed_;
    Ref<Label> countdown_;
    Ref<Button> closeButton_;
};

}  // namespace engine::services
