#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/IAnalytics.h"

namespace engine::services {

// Analytics on the desktop: every event becomes one JSON object on its own line, appended to the file
// "analytics.jsonl" of the data folder, so a person can read what would have been sent: {"event":
// "progression", "time": "2024-03-05T17:04:09.1234567Z", "status": "Start", "progression": "Bounty_0_2"}.
// A failed write is logged and the event dropped; the game goes on.
class LocalAnalytics : public IAnalytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static std::string FilePath();

    void Initialize() override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& network,
                    const std::string& placement) override;
    void NewResourceEvent(ResourceFlowType flow, const std::string& currency, double amount,
                          const std::string& itemType, const std::string& itemId) override;

private:
    void Append(const std::string& kind, nlohmann::json fields);
    bool initialized_ = false;
};

}  // namespace engine::services
