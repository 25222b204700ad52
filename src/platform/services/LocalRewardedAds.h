#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/IRewardedAds.h"
#include "platform/services/OutcomeQueue.h"

namespace engine::services {

// Rewarded videos on the desktop: a full-screen overlay that plays for a few seconds with a countdown
// and a close button; the reward is earned when the countdown ends, and closing earlier earns nothing.
// Headless the video ends by itself after `headlessFrames` frames, rewarded. Loads answer `loadFrames`
// frames later; a load or a show can be scripted to fail (a network error, or no ad to fill the slot).
class LocalRewardedAds : public IRewardedAds, public std::enable_shared_from_this<LocalRewardedAds> {
public:
    struct Outcome {
        enum class Operation { Load, Show };
        enum class Result { Error, NoFill };
        Operation operation = Operation::Load;
        Result result = Result::Error;
        std::string unit;  // empty: any unit
        int times = 1;
    };
    struct Settings {
        int loadFrames = 1;
        float seconds = 5.0f;
        int headlessFrames = 30;
    };

    void AddOutcome(Outcome outcome) { outcomes_.Add(std::move(outcome)); }
    Settings& GetSettings() { return settings_; }
    // {"loadFrames": 1, "seconds": 5, "headlessFrames": 30, "outcomes": [{"operation": "load" | "show",
    // "result": "error" | "noFill", "unit": "...", "times": 1}]}; every member optional. Throws
    // std::invalid_argument naming what is wrong.
    void Configure(const nlohmann::json& script);

    void Initialize(std::function<void()> onInitialized) override;
    std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) override;

    // The failure scripted for the next such call on `unit`, if any: its message.
    std::optional<std::string> TakeFailure(Outcome::Operation operation, const std::string& unit);
    int ShownCount() const { return shown_; }
    void CountShown() { ++shown_; }

private:
    Settings settings_;
    OutcomeQueue<Outcome> outcomes_;
    int shown_ = 0;
};

}  // namespace engine::services
