#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ISavedGames.h"
#include "platform/services/SavedGamesScript.h"

namespace engine::services {

// The saved games on the desktop: a cloud folder shared by every local "device" (every data folder)
// holds one folder per player and one file per saved game. A commit made from a version that another
// device has committed over in the meantime is kept beside it as a conflict, which the next open
// settles by its strategy. Answers arrive `AnswerFrames` frames after the call (at least one); the work
// is done when the answer is delivered, so a failure is reported as what it is. There is no cache: every
// data source reads the folder.
class LocalSavedGames : public ISavedGames, public std::enable_shared_from_this<LocalSavedGames> {
public:
    LocalSavedGames(std::string cloudFolder, std::string device);

    // $TUSKVALE_CLOUD, else the folder "tuskvale-cloud" beside the data folder.
    static std::string DefaultCloudFolder();

    // The sign-in of this device (driven by the sign-in stand-in, or a script).
    void SignIn(std::string playerName);
    void SignOut();
    void SetAnswerFrames(int frames) { answerFrames_ = frames < 1 ? 1 : frames; }
    SavedGamesScript& Script() { return script_; }
    // Reads {"signedIn": true, "playerName": "Ada", "answerFrames": 2, "outcomes": [...]} (every member
    // optional; outcomes as SavedGamesScript::Parse). Throws std::invalid_argument or FileError.
    void LoadConfiguration(const std::string& path);

    bool IsAuthenticated() const override { return signedIn_; }
    std::string UserName() const override { return signedIn_ ? playerName_ : std::string(); }
    void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                             ConflictResolutionStrategy strategy,
                                             OpenCallback callback) override;
    void ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) override;
    void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                      std::string bytes, CommitCallback callback) override;
    void Delete(const SavedGameMetadata& metadata) override;

private:
    struct Stored {
        SavedGameMetadata metadata;
        std::string bytes;
    };

    std::string PlayerFolder(const std::string& player) const;
    std::string PathOf(const std::string& player, const std::string& name) const;
    std::vector<std::string> ConflictPaths(const std::string& player, const std::string& name) const;
    static std::optional<Stored> ReadStored(const std::string& path, const std::string& name);
    static void WriteStored(const std::string& path, const Stored& stored);
    Stored Settle(const std::string& player, const std::string& name, ConflictResolutionStrategy strategy);
    void Commit(const std::string& player, const SavedGameMetadata& base,
                const SavedGameMetadataUpdate& update, std::string bytes, const std::string& device,
                SavedGameMetadata* committed);
    // Runs `work` with the player the call was made for, later on the main thread, or answers
    // `signedOut` when that player is no longer signed in by then.
    void Answer(std::function<void(const std::string& player)> work, std::function<void()> signedOut);

    std::string cloudFolder_;
    std::string device_;
    bool signedIn_ = false;
    std::string playerName_;
    int answerFrames_ = 1;
    SavedGamesScript script_;
};

}  // namespace engine::services
