/*
 * Picks the scripted answer for a saved-game call and turns JSON into such answers. Parse checks
 * one object field by field and throws std::invalid_argument at the first bad value, so a caller
 * gets either a complete outcome or none. Outcomes passed to Add wait in the queue until Take
 * finds one whose operation and saved game fit the call.
 */
#include "platform/services/SavedGamesScript.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine::services {

std::optional<SavedGameOutcome> SavedGamesScript::Take(SavedGameOutcome::Operation operation,
                                                       const std::string& savedGame) {
    return outcomes_.Take([&](const SavedGameOutcome& o) {
        // The operation must be equal, while an outcome without a saved game fits them all: such
        // an outcome for Open answers an open of "slot1" as well as of "slot2".
        return o.operation == operation && (o.savedGame.empty() || o.savedGame == savedGame);
    });
}

SavedGameOutcome SavedGamesScript::Parse(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("a saved-game outcome is not an object");
    // An absent key gives nothing, so the caller can choose a default; a present key of another
    // type, null included, throws.
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end()) return std::nullopt;
        if (!it->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
        return it->get<std::string>();
    };
    // The value named by the text under `key` (or by `fallback` when there is none).
    auto choose = [&]<class E>(const char* key, const char* fallback,
                               std::initializer_list<std::pair<std::string_view, E>> names) {
        const std::string name = text(key).value_or(fallback);
        std::string known;
        // The names passed over are gathered on the way, so when none fits the error can list the
        // accepted ones.
        for (const auto& [n, value] : names) {
            if (n == name) return value;
            known += std::string(known.empty() ? "" : ", ") + "\"" + std::string(n) + "\"";
        }
        throw std::invalid_argument(std::string("\"") + key + "\" must be one of " + known);
    };
    using Op = SavedGameOutcome::Operation;
    using Content = SavedGameOutcome::Content;
    SavedGameOutcome o;
    o.operation = choose.operator()<Op>("operation", "",
                                        {{"open", Op::Open}, {"read", Op::Read}, {"commit", Op::Commit}});
    o.savedGame = text("savedGame").value_or("");
    if (auto status = text("status")) {
        auto parsed = StatusFromName(*status);
        if (!parsed) throw std::invalid_argument("\"status\" \"" + *status + "\" is not a saved-game status");
        o.status = *parsed;
    }
    o.content = choose.operator()<Content>("content", "asStored",
                                           {{"asStored", Content::AsStored},
                                            {"empty", Content::Empty},
                                            {"garbage", Content::Garbage},
                                            {"zeroTail", Content::ZeroTail}});
    o.otherDeviceCommit = text("otherDeviceCommit");
    if (auto it = j.find("times"); it != j.end()) {
        // The type is tested first, so a fraction such as 2.5 is refused before it is converted.
        // The upper bound also keeps the narrowing to int below lossless.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 1000000) {
            throw std::invalid_argument("\"times\" must be a whole number from 0");
        }
        o.times = it->get<int>();
    }
    return o;
}

}  // namespace engine::services
