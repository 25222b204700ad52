#pragma once
#include <memory>
#include <string>

#include "app/services/AdId.h"
#include "app/services/RewardAdBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The rewarded-video placements of the game ("revive", "gems" and "coins"), loaded at the start and
// reloaded after every showing. One instance, kept across scene loads.
class AdsManager : public engine::Component {
public:
    enum class PublishState { Debug = 0, Release = 1 };
    static constexpr PublishState CurrentPublishState = PublishState::Release;
    // The ad network's application id (a setting of the build).
    static std::string AppId();

    AdsManager();

    static inline engine::Ref<AdsManager> Instance;
    AdId reviveId, gemsId, coinsId;
    std::unique_ptr<RewardAdBase> reviveAd;
    std::unique_ptr<RewardAdBase> recieveGemsAd;
    std::unique_ptr<RewardAdBase> duplicateCoinsAd;

    void OnCreated() override;
    void OnFirstTick() override;
};
