#include "platform/services/SavedGameTypes.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace engine::services {

namespace {
constexpr std::array<std::pair<SavedGameStatus, std::string_view>, 5> kNames = {{
    {SavedGameStatus::Success, "Success"},
    {SavedGameStatus::TimeoutError, "TimeoutError"},
    {SavedGameStatus::InternalError, "InternalError"},
    {SavedGameStatus::AuthenticationError, "AuthenticationError"},
    {SavedGameStatus::BadInputError, "BadInputError"},
}};
}  // namespace

std::string ToString(SavedGameStatus status) {
    for (const auto& [s, name] : kNames) {
        if (s == status) return std::string(name);
    }
    return std::to_string(static_cast<int>(status));
}

std::optional<SavedGameStatus> StatusFromName(std::string_view name) {
    for (const auto& [s, n] : kNames) {
        if (n == name) return s;
    }
    return std::nullopt;
}

std::string ToString(const SavedGameMetadata& m) {
    return fmt::format("{} (version {}, modified {}, played {} s{})", m.name, m.version,
                       m.lastModified.ToIsoString(), m.totalTimePlayed.TotalSeconds(),
                       m.isOpen ? ", open" : "");
}

}  // namespace engine::services
