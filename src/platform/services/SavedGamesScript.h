#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/OutcomeQueue.h"
#include "platform/services/SavedGameTypes.h"

namespace engine::services {

// One scripted answer of the local saved games: the next matching call gets it instead of the plain
// result, so a test or a person can reach every path a caller handles.
struct SavedGameOutcome {
    enum class Operation { Open, Read, Commit };
    // What a successful read hands back.
    enum class Content { AsStored, Empty, Garbage, ZeroTail };

    Operation operation = Operation::Open;
    std::string savedGame;  // empty: any saved game
    SavedGameStatus status = SavedGameStatus::Success;
    Content content = Content::AsStored;
    // A commit: another device of the player commits these bytes just before this one lands.
    std::optional<std::string> otherDeviceCommit;
    int times = 1;  // how many calls it answers; 0: every call

    static SavedGameOutcome Failing(Operation operation, SavedGameStatus status, std::string savedGame = {}) {
        SavedGameOutcome o;
        o.operation = operation;
        o.status = status;
        o.savedGame = std::move(savedGame);
        return o;
    }
    static SavedGameOutcome Reading(Content content, std::string savedGame = {}) {
        SavedGameOutcome o;
        o.operation = Operation::Read;
        o.content = content;
        o.savedGame = std::move(savedGame);
        return o;
    }
    static SavedGameOutcome CommitAfterAnotherDevice(std::string bytes, std::string savedGame = {}) {
        SavedGameOutcome o;
        o.operation = Operation::Commit;
        o.otherDeviceCommit = std::move(bytes);
        o.savedGame = std::move(savedGame);
        return o;
    }
};

// The queue of scripted answers, in the order they were added.
class SavedGamesScript {
public:
    void Add(SavedGameOutcome outcome) { outcomes_.Add(std::move(outcome)); }
    void Clear() { outcomes_.Clear(); }
    // The first outcome scripted for this call, used up by it; nothing when none is.
    std::optional<SavedGameOutcome> Take(SavedGameOutcome::Operation operation, const std::string& savedGame);

    // One outcome from its JSON form: {"operation": "open" | "read" | "commit", "savedGame": "...",
    // "status": "TimeoutError", "content": "empty" | "garbage" | "zeroTail", "otherDeviceCommit": "...",
    // "times": 2}. Throws std::invalid_argument naming what is wrong.
    static SavedGameOutcome Parse(const nlohmann::json& j);

private:
    OutcomeQueue<SavedGameOutcome> outcomes_;
};

}  // namespace engine::services
