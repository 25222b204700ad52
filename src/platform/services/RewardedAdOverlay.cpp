#include "platform/services/RewardedAdOverlay.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/OverlayParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace engine::services {

using overlay::AddText;
using overlay::Place;

RewardedAdOverlay* RewardedAdOverlay::Open(float seconds, int headlessFrames, std::function<void()> onReward,
                                           std::function<void()> onClosed) {
    Engine::BeginBuild();
    auto* root = overlay::OpenRoot("Rewarded Ad", Color::FromHex("#05070a"));

    auto* video = Place(*root, "Video", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {1280, 720})
                      ->Owner()
                      .AddComponent<Image>();
    video->color = Color::FromHex("#2a3f8f");
    video->raycastTarget = false;
    AddText(video->Owner(), "Title", {0, 120}, {1200, 120}, 72)->text = "<b>Rewarded video</b>";
    AddText(video->Owner(), "Note", {0, 20}, {1200, 60}, 32)->text = "An advertisement plays here";

    auto* overlay = root->AddComponent<RewardedAdOverlay>();
    overlay->countdown_ = AddText(video->Owner(), "Countdown", {0, -120}, {1200, 80}, 44);
    Button* close = overlay::AddButton(*root, "Close", {1, 1}, {-80, -80}, {110, 110},
                                       Color::FromHex("#d8dde3"), "<b>X</b>", Color::FromHex("#10151b"), 60);
    overlay->closeButton_ = close;

    overlay->remaining_ = seconds;
    overlay->headless_ = Application::IsHeadless();
    overlay->framesLeft_ = headlessFrames;
    overlay->onReward_ = std::move(onReward);
    overlay->onClosed_ = std::move(onClosed);
    close->onClick.AddListener([ref = Ref<RewardedAdOverlay>(overlay)] {
        if (ref) ref->Close();
    });
    Engine::EndBuild();
    overlay->Refresh();
    return overlay;
}

void RewardedAdOverlay::Close() {
    if (closed_) return;
    closed_ = true;
    Engine::Destroy(Owner());
    if (onClosed_) onClosed_();
}

void RewardedAdOverlay::Tick() {
    if (closed_) return;
    if (headless_) {
        // No one watches: the video runs its frames and ends, rewarded.
        if (--framesLeft_ > 0) return;
        remaining_ = 0.0f;
    } else {
        remaining_ = std::max(0.0f, remaining_ - Time::UnscaledDeltaTime());
    }
    if (remaining_ <= 0.0f && !rewarded_) {
        rewarded_ = true;
        if (onReward_) onReward_();
    }
    Refresh();
    if (headless_ && rewarded_) Close();
}

void RewardedAdOverlay::Refresh() {
    if (!countdown_) return;
    countdown_->text = rewarded_ ? std::string("Reward earned - close to continue")
                                 : fmt::format("Reward in {:.0f} s", std::ceil(remaining_));
}

}  // namespace engine::services
