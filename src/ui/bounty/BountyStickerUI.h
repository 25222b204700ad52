#pragma once
#include <cstdint>
#include <memory>
#include <set>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class LocalizedLabel;
}  // namespace engine
class BountyAsset;
struct BountyId;
class UIAnimator;

// One sticker of the album: the bounty's portrait and name, revealed once the bounty was beaten (and
// never hidden again).
class BountyStickerUI : public engine::Component {
public:
    engine::Ref<engine::Image> thumbnail1;
    engine::Ref<engine::Image> thumbnail2;
    engine::Ref<UIAnimator> stickerAnim;
    engine::Ref<engine::LocalizedLabel> nameLoc;
    std::shared_ptr<BountyAsset> currentBounty;
    bool isCompleted = false;
    bool hasEvents = false;

    // With no set given, the completed set is asked for first.
    void Setup(std::shared_ptr<BountyAsset> bounty, const std::set<BountyId>* completed);
    void Setup(std::shared_ptr<BountyAsset> bounty);
    void UI_Update();
    void HandleBountyCompletion(int32_t world, int32_t index);

private:
    engine::Subscription completed_;
};
