/*
 * Declares the interface through which the game reports progression, ads and resource flows, with
 * the enums those events carry. The calls return nothing, so a caller cannot tell from them
 * whether an event was kept.
 */
#pragma once
#include <string>

namespace engine::services {

// What the game analytics service takes.
enum class ProgressionStatus : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
// LocalAnalytics keeps a table of names for each of these enums; a value added here without a row
// there is written as its number.
enum class AdAction : int { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4 };
enum class AdType : int { Undefined = 0, Video = 1, RewardedVideo = 2 };
enum class ResourceFlowType : int { Undefined = 0, Source = 1, Sink = 2 };

// The analytics service. Sending has no failure path for the caller.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& network,
                            const std::string& placement) = 0;
    virtual void NewResourceEvent(ResourceFlowType flow, const std::string& currency, double amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
};

}  // namespace engine::services
