/*
 * Keeps saved games as files in a cloud folder and answers the open, read, commit and delete calls
 * through posted callbacks. Public calls first take a scripted outcome where they support one,
 * then pass their work to Answer, which checks the sign-in again before the files are touched.
 * Commit writes either the main file or a conflict file beside it, depending on the version the
 * caller started from. Settle, run by the next open, merges those files back into one. Callers
 * therefore open a game first and hand the resulting metadata to reads and commits.
 */
#include "platform/services/LocalSavedGames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace engine::services {

namespace {

// Stands between a saved game's file name and the conflict number. Commit builds names with it and
// ConflictPaths finds them by it, so both must use the same text.
constexpr std::string_view kConflictMark = ".conflict-";

// The header line of a stored file. ReadStored requires these same keys, so a change here must be
// made there too. The name is left out because the reader supplies it, and isOpen because it
// belongs to a caller's handle and not to the file.
nlohmann::json MetadataJson(const SavedGameMetadata& m) {
    return {{"version", m.version},
            {"modified", m.lastModified.Ticks()},
            {"played", m.totalTimePlayed.ticks},
            {"description", m.description},
            {"device", m.device}};
}

// Bytes no save reader takes for anything: the same every time, so a failure can be repeated.
std::string Garbage() {
    // The fixed seed is what makes the bytes repeatable: 2 leading bytes and 46 generated ones, 48
    // in all.
    RandomSource source(0x9a5ba9e);
    std::string bytes = "\xff\xfe";
    for (int i = 0; i < 46; ++i)
        bytes.push_back(static_cast<char>(source.NextU64() & 0xff));
    return bytes;
}

}  // namespace

LocalSavedGames::LocalSavedGames(std::string cloudFolder, std::string device)
    : cloudFolder_(std::move(cloudFolder)), device_(std::move(device)) {}

std::string LocalSavedGames::DefaultCloudFolder() {
    if (const char* env = std::getenv("TUSKVALE_CLOUD"); env && *env) return env;
    std::filesystem::path data = std::filesystem::path(Application::PersistentDataPath()).lexically_normal();
    // A path ending in a separator has no file name, and its parent is the same folder without the
    // separator. For "/home/ada/data/" this step gives "/home/ada/data", so the parent taken below
    // is "/home/ada"; without it the cloud folder would land inside the data folder.
    if (!data.has_filename()) data = data.parent_path();
    return (data.parent_path() / "tuskvale-cloud").string();
}

void LocalSavedGames::SignIn(std::string playerName) {
    signedIn_ = true;
    playerName_ = std::move(playerName);
}

void LocalSavedGames::SignOut() {
    signedIn_ = false;
    playerName_.clear();
}

// Members are applied in the order they are read here. Leaving out "signedIn" signs the player
// out, while leaving out "answerFrames" keeps the present value. Outcomes are added to the script
// already held. Errors in the content are thrown again with the path in front, so the message
// tells which file is wrong.
void LocalSavedGames::LoadConfiguration(const std::string& path) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(Files::ReadAll(path));
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(path + ": " + e.what());
    }
    if (!j.is_object()) throw std::invalid_argument(path + ": not a JSON object");
    try {
        if (auto it = j.find("answerFrames"); it != j.end()) SetAnswerFrames(it->get<int>());
        if (j.value("signedIn", false)) {
            SignIn(j.value("playerName", std::string("Player")));
        } else {
            SignOut();
        }
        if (auto it = j.find("outcomes"); it != j.end()) {
            if (!it->is_array()) throw std::invalid_argument("\"outcomes\" is not a list");
            for (const auto& o : *it)
                script_.Add(SavedGamesScript::Parse(o));
        }
    } catch (const std::exception& e) {
        throw std::invalid_argument(path + ": " + e.what());
    }
}

std::string LocalSavedGames::PlayerFolder(const std::string& player) const {
    return Files::Join(cloudFolder_, "player-" + Files::SafeNamePart(player));
}

std::string LocalSavedGames::PathOf(const std::string& player, const std::string& name) const {
    return Files::Join(PlayerFolder(player), Files::SafeNamePart(name));
}

std::vector<std::string> LocalSavedGames::ConflictPaths(const std::string& player,
                                                        const std::string& name) const {
    std::vector<std::string> out;
    const std::string folder = PlayerFolder(player);
    // A player who has not committed anything yet may have no folder, which simply means no
    // conflicts.
    if (!Files::IsDirectory(folder)) return out;
    const std::string prefix = PathOf(player, name) + std::string(kConflictMark);
    for (const std::string& path : Files::List(folder, false)) {
        if (path.starts_with(prefix)) out.push_back(path);
    }
    return out;  // sorted by path: in the order they were committed
}

// A missing file gives nullopt, while a file whose header cannot be read throws FileError. Callers
// rely on the difference: the first is a game not yet stored, the second is reported as
// InternalError.
std::optional<LocalSavedGames::Stored> LocalSavedGames::ReadStored(const std::string& path,
                                                                   const std::string& name) {
    if (!Files::Exists(path)) return std::nullopt;
    const std::string file = Files::ReadAll(path);
    // Only the first line break separates header from content. JSON text escapes line breaks
    // inside strings, so a description cannot end the header early, and the saved bytes after it
    // may contain as many as they like.
    const size_t end = file.find('\n');
    try {
        if (end == std::string::npos) throw std::invalid_argument("no header line");
        const auto j = nlohmann::json::parse(file.substr(0, end));
        Stored s;
        s.metadata.name = name;
        s.metadata.version = j.at("version").get<int64_t>();
        s.metadata.lastModified = DateTime(j.at("modified").get<int64_t>(), DateTimeKind::Utc);
        s.metadata.totalTimePlayed = TimeSpan{j.at("played").get<int64_t>()};
        s.metadata.description = j.at("description").get<std::string>();
        s.metadata.device = j.at("device").get<std::string>();
        s.bytes = file.substr(end + 1);
        return s;
    } catch (const std::exception& e) {
        throw FileError("The saved game '" + path + "' is damaged: " + e.what());
    }
}

void LocalSavedGames::WriteStored(const std::string& path, const Stored& stored) {
    Files::CreateDirectories(std::filesystem::path(path).parent_path().string());
    // The header and the bytes go out in one atomic write, so a reader does not meet new metadata
    // with old content.
    Files::WriteAtomic(path, MetadataJson(stored.metadata).dump() + "\n" + stored.bytes);
}

// Brings a saved game back to a single file and returns it. Without conflicts the stored game is
// returned unchanged, or an empty one at version 1 is created. With conflicts the strategy picks a
// winner among the main file and the conflict files, and the content of the others is discarded.
LocalSavedGames::Stored LocalSavedGames::Settle(const std::string& player, const std::string& name,
                                                ConflictResolutionStrategy strategy) {
    const std::string path = PathOf(player, name);
    std::optional<Stored> current = ReadStored(path, name);
    const std::vector<std::string> conflicts = ConflictPaths(player, name);
    if (conflicts.empty()) {
        if (current) return *current;
        Stored created;
        created.metadata = {name, false, 1, DateTime::UtcNow(), {}, {}, device_};
        WriteStored(path, created);
        return created;
    }
    std::vector<Stored> candidates;
    if (current) candidates.push_back(std::move(*current));
    for (const std::string& c : conflicts) {
        if (auto s = ReadStored(c, name)) candidates.push_back(std::move(*s));
    }
    // Later candidates were committed later: they win ties.
    auto better = [strategy](const Stored& a, const Stored& b) {
        // Playtime decides only when it differs. With 50 and 80 ticks played, 80 wins even if it
        // was saved earlier; with 80 and 80 the later modification time wins. Strategies other
        // than UseLongestPlaytime go straight to the time.
        if (strategy == ConflictResolutionStrategy::UseLongestPlaytime &&
            a.metadata.totalTimePlayed != b.metadata.totalTimePlayed) {
            return a.metadata.totalTimePlayed > b.metadata.totalTimePlayed;
        }
        return a.metadata.lastModified >= b.metadata.lastModified;
    };
    Stored winner = candidates.front();
    int64_t version = 0;
    for (const Stored& c : candidates) {
        version = std::max(version, c.metadata.version);
        if (better(c, winner)) winner = c;
    }
    // The new version lies above those of all candidates, not just the winner's. If the main file
    // and a conflict are both at version 4, the result is 5, so a device still holding version 4
    // gets a conflict when it commits and does not overwrite the settled game.
    winner.metadata.version = version + 1;
    WriteStored(path, winner);
    // The conflict files go only after the winner is written. If the write throws, they are all
    // still there for the next open to settle.
    for (const std::string& c : conflicts)
        Files::Delete(c);
    return winner;
}

// Compares the version the caller started from with the stored one. If they match, or nothing is
// stored, the main file is written; otherwise the main file stays untouched and the bytes go to a
// new conflict file. Fields not set in the update keep their former value. The committed pointer
// may be null when the caller does not need the result.
void LocalSavedGames::Commit(const std::string& player, const SavedGameMetadata& base,
                             const SavedGameMetadataUpdate& update, std::string bytes,
                             const std::string& device, SavedGameMetadata* committed) {
    const std::string path = PathOf(player, base.name);
    const std::optional<Stored> current = ReadStored(path, base.name);
    const bool conflict = current && current->metadata.version != base.version;
    Stored next;
    // A conflicting commit builds on the caller's own metadata, so the description and playtime of
    // the competing commit do not leak into it.
    next.metadata = conflict || !current ? base : current->metadata;
    next.metadata.isOpen = false;
    next.metadata.version = (conflict || !current ? base.version : current->metadata.version) + 1;
    next.metadata.lastModified = DateTime::UtcNow();
    next.metadata.device = device;
    if (update.description) next.metadata.description = *update.description;
    if (update.totalTimePlayed) next.metadata.totalTimePlayed = *update.totalTimePlayed;
    next.bytes = std::move(bytes);
    std::string target = path;
    if (conflict) {
        // Six digits with leading zeros make path order match commit order: 000002 sorts before
        // 000010. With two conflicts already present, the next one ends in 000003.
        target += fmt::format("{}{:06}", kConflictMark, ConflictPaths(player, base.name).size() + 1);
    }
    WriteStored(target, next);
    if (committed) *committed = next.metadata;
}

// The player and sign-in state are captured at the call and compared again at delivery. Signing
// out or switching players in between leads to signedOut, so work never touches another player's
// folder. If this object is gone by then, neither function runs.
void LocalSavedGames::Answer(std::function<void(const std::string&)> work, std::function<void()> signedOut) {
    std::weak_ptr<LocalSavedGames> weak = weak_from_this();
    Engine::Post(
        [weak, player = playerName_, wasSignedIn = signedIn_, work = std::move(work),
         signedOut = std::move(signedOut)] {
            // Holding self for the whole delivery also keeps alive the plain this pointer that the
            // work functions capture.
            auto self = weak.lock();
            if (!self) return;
            if (!wasSignedIn || !self->signedIn_ || self->playerName_ != player) {
                signedOut();
                return;
            }
            work(player);
        },
        answerFrames_);
}

void LocalSavedGames::OpenWithAutomaticConflictResolution(const std::string& name, DataSource,
                                                          ConflictResolutionStrategy strategy,
                                                          OpenCallback callback) {
    std::optional<SavedGameOutcome> outcome;
    // The scripted outcome is taken at the call, so outcomes follow the order of calls. A
    // signed-out call takes none, leaving it for a later call.
    if (signedIn_) outcome = script_.Take(SavedGameOutcome::Operation::Open, name);
    Answer(
        [this, name, strategy, callback, outcome](const std::string& player) {
            SavedGameStatus status = outcome ? outcome->status : SavedGameStatus::Success;
            std::optional<SavedGameMetadata> metadata;
            if (status == SavedGameStatus::Success && name.empty()) status = SavedGameStatus::BadInputError;
            // A scripted failure skips Settle, so the files stay as they were, conflicts included.
            if (status == SavedGameStatus::Success) {
                try {
                    metadata = Settle(player, name, strategy).metadata;
                    // Set only on the copy handed to the caller; reads and commits refuse metadata
                    // without it.
                    metadata->isOpen = true;
                } catch (const FileError& e) {
                    Log::Error(e.what());
                    status = SavedGameStatus::InternalError;
                }
            }
            if (status != SavedGameStatus::Success) metadata.reset();
            callback(status, std::move(metadata));
        },
        [callback] { callback(SavedGameStatus::AuthenticationError, std::nullopt); });
}

// The version in the metadata is not compared, so the caller gets the bytes stored at delivery,
// even if another commit came after the open. A game with no stored file reads as Success with
// empty bytes.
void LocalSavedGames::ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) {
    std::optional<SavedGameOutcome> outcome;
    if (signedIn_) outcome = script_.Take(SavedGameOutcome::Operation::Read, metadata.name);
    Answer(
        [this, metadata, callback, outcome](const std::string& player) {
            SavedGameStatus status = outcome ? outcome->status : SavedGameStatus::Success;
            std::string bytes;
            if (status == SavedGameStatus::Success && (!metadata.isOpen || metadata.name.empty())) {
                status = SavedGameStatus::BadInputError;
            }
            if (status == SavedGameStatus::Success) {
                try {
                    if (auto stored = ReadStored(PathOf(player, metadata.name), metadata.name))
                        bytes = stored->bytes;
                } catch (const FileError& e) {
                    Log::Error(e.what());
                    status = SavedGameStatus::InternalError;
                }
            }
            // Scripted content replaces or alters the bytes only after a successful read, and the
            // file itself is not changed. With ZeroTail, 100 stored bytes arrive as 116.
            const auto content = outcome ? outcome->content : SavedGameOutcome::Content::AsStored;
            if (status != SavedGameStatus::Success || content == SavedGameOutcome::Content::Empty) {
                bytes.clear();
            } else if (content == SavedGameOutcome::Content::Garbage) {
                bytes = Garbage();
            } else if (content == SavedGameOutcome::Content::ZeroTail) {
                bytes.append(16, '\0');
            }
            callback(status, std::move(bytes));
        },
        [callback] { callback(SavedGameStatus::AuthenticationError, std::string()); });
}

// A conflict is not reported as a failure: the caller gets Success and the metadata of the
// conflict file, and the clash is settled at the next open.
void LocalSavedGames::CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                                   std::string bytes, CommitCallback callback) {
    std::optional<SavedGameOutcome> outcome;
    if (signedIn_) outcome = script_.Take(SavedGameOutcome::Operation::Commit, metadata.name);
    Answer(
        [this, metadata, update, bytes = std::move(bytes), callback, outcome](const std::string& player) {
            SavedGameStatus status = outcome ? outcome->status : SavedGameStatus::Success;
            std::optional<SavedGameMetadata> committed;
            if (status == SavedGameStatus::Success && (!metadata.isOpen || metadata.name.empty())) {
                status = SavedGameStatus::BadInputError;
            }
            if (status == SavedGameStatus::Success) {
                try {
                    if (outcome && outcome->otherDeviceCommit) {
                        const auto current = ReadStored(PathOf(player, metadata.name), metadata.name);
                        // The scripted rival commits first, from the stored metadata, so it always
                        // goes to the main file. With the game at version 3 it becomes 4, and the
                        // real commit, still based on 3, then lands in a conflict file.
                        Commit(player, current ? current->metadata : metadata, {},
                               *outcome->otherDeviceCommit, "another device", nullptr);
                    }
                    committed.emplace();
                    Commit(player, metadata, update, bytes, device_, &*committed);
                } catch (const FileError& e) {
                    Log::Error(e.what());
                    status = SavedGameStatus::InternalError;
                    // The value was created before Commit ran, so it must be cleared or the
                    // callback would receive metadata for a commit that failed.
                    committed.reset();
                }
            }
            callback(status, std::move(committed));
        },
        [callback] { callback(SavedGameStatus::AuthenticationError, std::nullopt); });
}

// There is no callback: failures are only logged, and a signed-out call does nothing. The metadata
// need not be open.
void LocalSavedGames::Delete(const SavedGameMetadata& metadata) {
    Answer(
        [this, metadata](const std::string& player) {
            try {
                // The conflict files must go as well, because Settle would otherwise turn a
                // leftover one into the saved game at the next open.
                for (const std::string& c : ConflictPaths(player, metadata.name))
                    Files::Delete(c);
                Files::Delete(PathOf(player, metadata.name));
            } catch (const FileError& e) {
                Log::Error(e.what());
            }
        },
        [] {});
}

}  // namespace engine::services
