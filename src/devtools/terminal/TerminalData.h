#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"
#include "platform/core/DateTime.h"

namespace Utilities::Terminal {

// One executed console line.
struct ExecutedCommandData {
    static constexpr std::string_view TypeName = "Utilities.Terminal.ExecutedCommandData";
    std::string command;             // the keyword of the command that ran
    std::string typedCommand;        // the whole line as run
    engine::DateTime executionTime;  // local clock
    template <class V>
    void Fields(V& v) {
        v("command", command);
        v("typedCommand", typedCommand);
        v("executionTime", executionTime);
    }
};

// How often one keyword ran; `index` is its position in the stored list.
struct CommandLeaderboardData {
    static constexpr std::string_view TypeName = "Utilities.Terminal.CommandLeaderboardData";
    int32_t index = 0;
    std::string command;
    int32_t timesUsed = 1;
    template <class V>
    void Fields(V& v) {
        v("index", index);
        v("command", command);
        v("timesUsed", timesUsed);
    }
};

// The console's one-file save: the last executed lines (oldest first) and the use count of every
// keyword ever run (in order of first use).
struct TerminalData : Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Utilities.Terminal.TerminalData";
    std::vector<ExecutedCommandData> history;
    std::vector<CommandLeaderboardData> leaderboard;
    template <class V>
    void Fields(V& v) {
        v("history", history);
        v("leaderboard", leaderboard);
        SaveDataBase::Fields(v);
    }
};

}  // namespace Utilities::Terminal
