#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/services/SavedGameTypes.h"

namespace engine::services {

// The saved games of the signed-in player. Every answer arrives later on the main thread (through
// Engine::Post), never inside the call.
class ISavedGames {
public:
    using OpenCallback = std::function<void(SavedGameStatus, std::optional<SavedGameMetadata>)>;
    using ReadCallback = std::function<void(SavedGameStatus, std::string bytes)>;
    using CommitCallback = OpenCallback;

    virtual ~ISavedGames() = default;

    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's user name as the service reports it (outside input); empty when signed out.
    virtual std::string UserName() const = 0;

    // Opens (creating when missing) the saved game `name`, settling conflicting versions by `strategy`.
    virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                     ConflictResolutionStrategy strategy,
                                                     OpenCallback callback) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) = 0;
    // Stores exactly `bytes` as the saved game's content.
    virtual void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                              std::string bytes, CommitCallback callback) = 0;
    virtual void Delete(const SavedGameMetadata& metadata) = 0;
};

}  // namespace engine::services
