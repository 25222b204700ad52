#include "platform/services/SavedGameTypes.h"

#include <fmt/format.h>

#include "platform/services/EnumNames.h"

namespace engine::services {

namespace {
constexpr EnumNames<SavedGameStatus, 5> kNames = {{
    {SavedGameStatus::Success, "Success"},
    {SavedGameStatus::TimeoutError, "TimeoutError"},
    {SavedGameStatus::InternalError, "InternalError"},
    {SavedGameStatus::AuthenticationError, "AuthenticationError"},
    {SavedGameStatus::BadInputError, "BadInputError"},
}};
}  // namespace

std::string ToString(SavedGameStatus status) {
    return NameOf(kNames, status);
}

std::optional<SavedGameStatus> StatusFromName(std::string_view name) {
    return ValueNamed(kNames, name);
}

std::string ToString(const SavedGameMetadata& m) {
    return fmt::format("{} (version {}, modified {}, played {} s{})", m.name, m.version,
                       m.lastModified.ToIsoString(), m.totalTimePlayed.TotalSeconds(),
                       m.isOpen ? ", open" : "");
}

}  // namespace engine::services
