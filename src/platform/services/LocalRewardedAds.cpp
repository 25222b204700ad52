/*
 * Sets up the local ad network from a script and creates its ads. Configure fills the settings and
 * the queue of scripted outcomes; the ads later read those settings and call TakeFailure to learn
 * whether a load or show must fail.
 */
#include "platform/services/LocalRewardedAds.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/services/LocalRewardedAd.h"
#include "platform/services/ServiceScript.h"

namespace engine::services {

// Members left out keep their present setting, and frame counts below 1 are raised to 1. Scripted
// outcomes are added to those already queued instead of replacing them.
void LocalRewardedAds::Configure(const nlohmann::json& script) {
    settings_.loadFrames = std::max(1, ServiceScript::Int(script, "loadFrames", settings_.loadFrames));
    settings_.headlessFrames =
        std::max(1, ServiceScript::Int(script, "headlessFrames", settings_.headlessFrames));
    if (auto it = script.find("seconds"); it != script.end()) {
        // Zero is accepted as a duration; negative numbers and other JSON types are refused.
        if (!it->is_number() || it->get<double>() < 0)
            throw std::invalid_argument("\"seconds\" is not a duration");
        settings_.seconds = it->get<float>();
    }
    if (auto it = script.find("outcomes"); it != script.end()) {
        if (!it->is_array()) throw std::invalid_argument("\"outcomes\" is not a list");
        for (const auto& o : *it) {
            if (!o.is_object()) throw std::invalid_argument("an ad outcome is not an object");
            Outcome outcome;
            const std::string operation = ServiceScript::Text(o, "operation", "");
            if (operation == "load") {
                outcome.operation = Outcome::Operation::Load;
            } else if (operation == "show") {
                outcome.operation = Outcome::Operation::Show;
            } else {
                throw std::invalid_argument("\"operation\" must be one of \"load\", \"show\"");
            }
            const std::string result = ServiceScript::Text(o, "result", "error");
            if (result == "error") {
                outcome.result = Outcome::Result::Error;
            } else if (result == "noFill") {
                outcome.result = Outcome::Result::NoFill;
            } else {
                throw std::invalid_argument("\"result\" must be one of \"error\", \"noFill\"");
            }
            outcome.unit = ServiceScript::Text(o, "unit", "");
            outcome.times = ServiceScript::Int(o, "times", 1);
            outcomes_.Add(std::move(outcome));
        }
    }
}

void LocalRewardedAds::Initialize(std::function<void()> onInitialized) {
    Engine::Post([onInitialized = std::move(onInitialized)] {
        if (onInitialized) onInitialized();
    });
}

// The network must itself be owned by a shared_ptr. Otherwise weak_from_this() is empty, and the
// ad's LoadAd does nothing while its Show reports that the ad is not ready.
std::shared_ptr<IRewardedAd> LocalRewardedAds::CreateRewardedAd(const std::string& unitId) {
    return std::make_shared<LocalRewardedAd>(weak_from_this(), unitId);
}

// No match means the call succeeds. For example, an outcome with operation "show", result "noFill"
// and no unit matches a show of whichever unit asks, and gives "No fill"; it does not match a
// load.
std::optional<std::string> LocalRewardedAds::TakeFailure(Outcome::Operation operation,
                                                         const std::string& unit) {
    auto outcome = outcomes_.Take(
        [&](const Outcome& o) { return o.operation == operation && (o.unit.empty() || o.unit == unit); });
    if (!outcome) return std::nullopt;
    return outcome->result == Outcome::Result::NoFill ? "No fill" : "Network error";
}

}  // namespace engine::services
