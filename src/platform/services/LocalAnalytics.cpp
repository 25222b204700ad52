/*
 * Turns each analytics call into a JSON object and stores it as a line of a file in the persistent
 * data folder. The event methods translate their enums through the name tables and pass the fields
 * to Append, which adds the kind and the time and writes the file anew. Initialize records an
 * event of its own, and the other methods do not depend on it having run.
 */
#include "platform/services/LocalAnalytics.h"

#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/services/EnumNames.h"

namespace engine::services {

namespace {
// The row count is part of the type, so a new enum value needs both its row and a larger count.
constexpr EnumNames<ProgressionStatus, 4> kProgression = {{{ProgressionStatus::Undefined, "Undefined"},
                                                           {ProgressionStatus::Start, "Start"},
                                                           {ProgressionStatus::Complete, "Complete"},
                                                           {ProgressionStatus::Fail, "Fail"}}};
constexpr EnumNames<AdAction, 5> kAdActions = {{{AdAction::Undefined, "Undefined"},
                                                {AdAction::Clicked, "Clicked"},
                                                {AdAction::Show, "Show"},
                                                {AdAction::FailedShow, "FailedShow"},
                                                {AdAction::RewardReceived, "RewardReceived"}}};
constexpr EnumNames<AdType, 3> kAdTypes = {
    {{AdType::Undefined, "Undefined"}, {AdType::Video, "Video"}, {AdType::RewardedVideo, "RewardedVideo"}}};
constexpr EnumNames<ResourceFlowType, 3> kFlows = {{{ResourceFlowType::Undefined, "Undefined"},
                                                    {ResourceFlowType::Source, "Source"},
                                                    {ResourceFlowType::Sink, "Sink"}}};
}  // namespace

std::string LocalAnalytics::FilePath() {
    return Files::Join(Application::PersistentDataPath(), FileName);
}

void LocalAnalytics::Initialize() {
    // The flag belongs to this object: a repeated call adds no second line, while a new instance
    // records the event again.
    if (initialized_) return;
    initialized_ = true;
    Append("initialize", nlohmann::json::object());
}

void LocalAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
    // A braced list of pairs that each start with a string becomes a JSON object, which is what
    // Append needs for its merge.
    Append("progression", {{"status", NameOf(kProgression, status)}, {"progression", progression}});
}

void LocalAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& network,
                                const std::string& placement) {
    Append("ad", {{"action", NameOf(kAdActions, action)},
                  {"adType", NameOf(kAdTypes, type)},
                  {"network", network},
                  {"placement", placement}});
}

void LocalAnalytics::NewResourceEvent(ResourceFlowType flow, const std::string& currency, double amount,
                                      const std::string& itemType, const std::string& itemId) {
    Append("resource", {{"flow", NameOf(kFlows, flow)},
                        {"currency", currency},
                        {"amount", amount},
                        {"itemType", itemType},
                        {"itemId", itemId}});
}

void LocalAnalytics::Append(const std::string& kind, nlohmann::json fields) {
    nlohmann::json line = {{"event", kind}, {"time", DateTime::UtcNow().ToIsoString()}};
    // The fields are merged last, so one named "event" or "time" would replace the value set
    // above.
    line.update(fields);
    const std::string path = FilePath();
    try {
        // Rewritten whole, atomically: a crash never leaves half a line (the file stays small).
        std::string text = Files::Exists(path) ? Files::ReadAll(path) : std::string();
        // A last line without its newline is closed first, so the new object starts on a line of
        // its own.
        if (!text.empty() && text.back() != '\n') text.push_back('\n');
        // Without an indent, dump gives one line, as line breaks inside strings are escaped. It
        // throws on text that is not valid UTF-8, and the handler below then drops the event.
        text += line.dump() + "\n";
        Files::WriteAtomic(path, text);
    } catch (const std::exception& e) {
        Log::Error(std::string("An analytics event was not recorded: ") + e.what());
    }
}

}  // namespace engine::services
