#pragma once
#include <string>

#include "platform/core/DataAsset.h"

// The settings of the build for the outside services: ids of the ad network and its placements, the
// remote configuration's environment and the support address of the bug report.
class ServiceSettings : public engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Data/Services/ServiceSettings";

    std::string adAppId;
    std::string rewardedTestUnit;  // the ad network's published test unit for rewarded video
    std::string reviveUnit;
    std::string gemsUnit;
    std::string coinsUnit;
    std::string remoteConfigEnvironmentId;
    std::string supportAddress;

    template <class V>
    void Fields(V& v) {
        v("adAppId", adAppId);
        v("rewardedTestUnit", rewardedTestUnit);
        v("reviveUnit", reviveUnit);
        v("gemsUnit", gemsUnit);
        v("coinsUnit", coinsUnit);
        v("remoteConfigEnvironmentId", remoteConfigEnvironmentId);
        v("supportAddress", supportAddress);
        DataAsset::Fields(v);
    }

    // The shipped settings; throws engine::AssetError when they are missing (required build data).
    static const ServiceSettings& Get();
};
