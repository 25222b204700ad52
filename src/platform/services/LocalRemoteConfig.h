#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/services/IRemoteConfig.h"

namespace engine::services {

// Remote configuration on the desktop. A fetch is answered `answerFrames` frames later (one by default)
// with the values of "services/remote-config.json" in the data folder ({"values": {"featuredSkin":
// "..."}, "status": "failed", "answerFrames": 1}; origin Remote), or, without that file, the defaults
// shipped in resources/ (origin Default). A scripted failure answers Failed with the shipped defaults.
class LocalRemoteConfig : public IRemoteConfig, public std::enable_shared_from_this<LocalRemoteConfig> {
public:
    void SetEnvironmentId(const std::string& environmentId) override { environmentId_ = environmentId; }
    const std::string& EnvironmentId() const { return environmentId_; }
    void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    int FetchCount() const { return fetches_; }

private:
    static std::map<std::string, std::string> ShippedDefaults();

    std::string environmentId_;
    std::map<std::string, std::string> values_;
    int fetches_ = 0;
};

}  // namespace engine::services
