#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

// The vocabulary of the platform's saved-games service (one named blob of bytes per saved game and
// player, kept in the cloud).
namespace engine::services {

// Success is the only success.
enum class SavedGameStatus : int {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

// Where an open may read from.
enum class DataSource : int {
    ReadCacheOrNetwork = 0,
    ReadNetworkOnly = 1,
};

// How an open settles versions committed over one another from several devices.
enum class ConflictResolutionStrategy : int {
    UseLongestPlaytime = 0,
    UseMostRecentlySaved = 5,
};

// "Success", "TimeoutError", ...; the number for a status the service does not define.
std::string ToString(SavedGameStatus status);
// The status of that name; nothing for an unknown name.
std::optional<SavedGameStatus> StatusFromName(std::string_view name);

// What an open hands out and a read or commit takes back.
struct SavedGameMetadata {
    std::string name;
    bool isOpen = false;
    // The version the open saw: a commit made from an older version is a conflict.
    int64_t version = 0;
    DateTime lastModified;
    TimeSpan totalTimePlayed;
    std::string description;
    std::string device;
};

// "cloud_save.json (version 3, modified 2024-03-05T17:04:09.1234567Z, played 0 s, open)"
std::string ToString(const SavedGameMetadata& metadata);

// A change of the metadata that goes with a commit; empty members change nothing.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<TimeSpan> totalTimePlayed;
};

}  // namespace engine::services
