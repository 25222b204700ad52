#pragma once
#include "match/hud/CountdownUI.h"
#include "platform/core/Event.h"

namespace engine {
class Image;
class LocalizedLabel;
}  // namespace engine

// The bounty's countdown element: a banner with the bounty's name and portrait that plays its "Show"
// clip when the countdown starts, while the inherited bar fills. Its end raises OnFinish instead of
// hiding anything; the banner's own clip takes it away.
class HUDNewBounty : public CountdownUI {
public:
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::LocalizedLabel> nameLoc;
    float duration = 1.5f;  // carried, not read
    engine::Event<> OnFinish;

    void Setup() override;
    void OnCountdownStart() override;
    void OnCountdownEnd() override;

private:
    void ShowBounty();
};
