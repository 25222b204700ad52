#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

namespace engine {
class Label;
class LocalizedLabel;
}  // namespace engine
class BountyAsset;
#include "progression/bounty/BountySaver.h"

// One page of the sticker album: the stickers of the album world's bounties, built one a frame, and the
// count of those beaten. The page follows the album world, and its count follows new completions.
class BountyCollectionUI : public engine::Component {
public:
    engine::Template stickerTemplate;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Label> amountTxt;
    engine::Ref<engine::LocalizedLabel> titleLoc;
    int32_t currentWorldIndex = 0;
    bool generating = false;  // a page build is pending (it goes on when the page is shown again)

    void OnCreated() override;
    void OnActivated() override;
    void GenerateUI(int32_t worldIndex);
    void UpdateBountyCount();

private:
    engine::Routine Build(std::vector<std::shared_ptr<BountyAsset>> bounties, std::set<BountyId> completed,
                          size_t from);
    std::vector<std::shared_ptr<BountyAsset>> pendingBounties_;
    std::set<BountyId> pendingCompleted_;
    size_t built_ = 0;
    engine::RoutineHandle generator_;
};
