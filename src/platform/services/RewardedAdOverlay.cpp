#include "platform/services/RewardedAdOverlay.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace engine::services {

namespace {
constexpr int kAboveEverything = 30000;

RectTransform* Place(SceneObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size) {
    auto* object = SceneObject::Create(name, &parent);
    auto* rt = object->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Label* AddText(SceneObject& parent, const char* name, glm::vec2 position, glm::vec2 size, float fontSize) {
    auto* label =
        Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)->Owner().AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = Color::White();
    return label;
}
}  // namespace

RewardedAdOverlay* RewardedAdOverlay::Open(float seconds, int headlessFrames, std::function<void()> onReward,
                                           std::function<void()> onClosed) {
    Engine::BeginBuild();
    auto* root = SceneObject::Create("Rewarded Ad");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = kAboveEverything;
    root->AddComponent<RectTransform>();
    if (!EventSystem::Current()) root->AddComponent<EventSystem>();

    // The backdrop takes every press, so nothing of the game below can be touched during the video.
    auto* backdrop = Place(*root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0})->Owner().AddComponent<Image>();
    backdrop->color = Color::FromHex("#05070a");
    auto* video = Place(*root, "Video", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {1280, 720})
                      ->Owner()
                      .AddComponent<Image>();
    video->color = Color::FromHex("#2a3f8f");
    video->raycastTarget = false;
    AddText(video->Owner(), "Title", {0, 120}, {1200, 120}, 72)->text = "<b>Rewarded video</b>";
    AddText(video->Owner(), "Note", {0, 20}, {1200, 60}, 32)->text = "An advertisement plays here";

    auto* overlay = root->AddComponent<RewardedAdOverlay>();
    overlay->countdown_ = AddText(video->Owner(), "Countdown", {0, -120}, {1200, 80}, 44);
    auto* closeImage =
        Place(*root, "Close", {1, 1}, {1, 1}, {-80, -80}, {110, 110})->Owner().AddComponent<Image>();
    closeImage->color = Color::FromHex("#d8dde3");
    auto* close = closeImage->Owner().AddComponent<Button>();
    close->targetGraphic = closeImage;
    Label* cross = AddText(closeImage->Owner(), "X", {0, 0}, {110, 110}, 60);
    cross->text = "<b>X</b>";
    cross->color = Color::FromHex("#10151b");
    overlay->closeButton_ = close;

    overlay->remaining_ = seconds;
    overlay->headless_ = Application::IsHeadless();
    overlay->framesLeft_ = headlessFrames;
    overlay->onReward_ = std::move(onReward);
    overlay->onClosed_ = std::move(onClosed);
    close->onClick.AddListener([ref = Ref<RewardedAdOverlay>(overlay)] {
        if (ref) ref->Close();
    });
    Engine::KeepAcrossScenes(*root);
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
