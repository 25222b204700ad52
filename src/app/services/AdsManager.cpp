/*
 * Builds the three rewarded ads from the build's settings and starts them on the first tick. The
 * units are read in the constructor, so the ad objects exist before OnCreated claims the single
 * instance.
 */
#include "app/services/AdsManager.h"

#include "app/services/ServiceSettings.h"
#include "app/SingleInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
AdId MakeId(const char* label, const std::string& unit, const std::string& testUnit) {
    AdId id;
    id.label = label;
    id.androidId = unit;
    id.debugAndroidId = testUnit;
    return id;
}
}  // namespace

// A settings failure passes on to the caller here, while the constructor catches it.
std::string AdsManager::AppId() {
    return ServiceSettings::Get().adAppId;
}

AdsManager::AdsManager() {
    try {
        const auto& s = ServiceSettings::Get();
        reviveId = MakeId("revive", s.reviveUnit, s.rewardedTestUnit);
        gemsId = MakeId("gems", s.gemsUnit, s.rewardedTestUnit);
        coinsId = MakeId("coins", s.coinsUnit, s.rewardedTestUnit);
    } catch (const std::exception& e) {
        // Without settings the placements keep their labels but have no units. The ads below are
        // still built, because OnFirstTick uses all three pointers without a null check.
        engine::Log::Error(std::string("The ad placements have no units: ") + e.what());
        reviveId.label = "revive";
        gemsId.label = "gems";
        coinsId.label = "coins";
    }
    // GetId returns the Android release unit; the test units are stored but not requested here.
    reviveAd = std::make_unique<RewardAdAdMob>(reviveId.GetId());
    recieveGemsAd = std::make_unique<RewardAdAdMob>(gemsId.GetId());
    duplicateCoinsAd = std::make_unique<RewardAdAdMob>(coinsId.GetId());
}

void AdsManager::OnCreated() {
    if (!ClaimSingleInstance(Instance, *this)) return;
    if (!Owner().Parent()) engine::Engine::KeepAcrossScenes(Owner());
}

void AdsManager::OnFirstTick() {
    duplicateCoinsAd->Initialize();
    recieveGemsAd->Initialize();
    reviveAd->Initialize();
}
