/*
 * Keeps the console's history and use counts in a saved record, with a keyword-indexed copy of the
 * counts in memory. Every operation that needs data goes through Load, whose first success fills
 * that copy before the caller's callback runs. Changes are made on a new record and saved, and the
 * in-memory counts and events follow once the save reports success. A failed save therefore leaves
 * the counts as they were.
 */
#include "devtools/terminal/TerminalSaver.h"

#include "devtools/terminal/ClearCommand.h"
#include "devtools/terminal/CommandBase.h"

namespace Utilities::Terminal {

void TerminalSaver::Load(LoadCallback onDone, ErrorCallback onError) {
    SaverFactoryWithUserInfo::Load(Life().Guard([this, onDone](Record record) {
        if (!leaderboardInitialized_) {
            commandsLeaderboard_.clear();
            // A keyword stored twice keeps its first entry.
            for (const CommandLeaderboardData& entry : record->leaderboard)
                commandsLeaderboard_.emplace(entry.command, entry);
            // Set before the event, so a listener that calls Load again does not refill the map.
            leaderboardInitialized_ = true;
            OnLeaderboardChange.Invoke(commandsLeaderboard_);
        }
        if (onDone) onDone(record);
    }),
                                   std::move(onError));
}

void TerminalSaver::ClearCache() {
    leaderboardInitialized_ = false;
    commandsLeaderboard_.clear();
    SaverFactoryWithUserInfo::ClearCache();
}

void TerminalSaver::AddCommand(const std::string& typedCommand, const CommandBase& command,
                               DoneCallback onDone, ErrorCallback onError) {
    const bool isClear = dynamic_cast<const ClearCommand*>(&command) != nullptr;
    // Built before the asynchronous load: the time is that of the call, and the callbacks carry
    // this copy instead of the command reference.
    ExecutedCommandData entry{command.Command(), typedCommand, engine::DateTime::Now()};
    Load(Life().Guard([this, entry, isClear, onDone, onError](Record previous) {
        CommandLeaderboardData counted;
        if (auto it = commandsLeaderboard_.find(entry.command); it != commandsLeaderboard_.end()) {
            // A keyword at index 2 with 4 uses becomes index 2 with 5 uses; a new one in a list of
            // 3 gets index 3 and 1 use.
            counted = {it->second.index, entry.command, it->second.timesUsed + 1};
        } else {
            counted = {static_cast<int32_t>(previous->leaderboard.size()), entry.command, 1};
        }
        auto record = std::make_shared<TerminalData>();
        record->history = previous->history;
        if (!isClear) {
            record->history.push_back(entry);
            // One line was added, so dropping one is enough: 20 stored lines become 21, and the
            // oldest, at the front, goes.
            if (record->history.size() > static_cast<size_t>(MaxHistoryCapacity))
                record->history.erase(record->history.begin());
        }
        record->leaderboard = previous->leaderboard;
        // A stored index that points past the list (a file not written by us) appends instead.
        const auto at = static_cast<size_t>(counted.index);
        // The slot must also hold the same keyword, or another command's count would be
        // overwritten. After an append the corrected index is kept in memory too, so the next use
        // replaces that entry.
        if (counted.index >= 0 && at < record->leaderboard.size() &&
            record->leaderboard[at].command == counted.command) {
            record->leaderboard[at] = counted;
        } else {
            counted.index = static_cast<int32_t>(record->leaderboard.size());
            record->leaderboard.push_back(counted);
        }
        Save(record, Life().Guard([this, entry, counted, isClear, onDone] {
            commandsLeaderboard_[counted.command] = counted;
            OnLeaderboardChange.Invoke(commandsLeaderboard_);
            if (!isClear) OnNewHistoryEntry.Invoke(entry);
            if (onDone) onDone();
        }),
             onError);
    }),
         onError);
}

void TerminalSaver::ClearHistory(DoneCallback onDone, ErrorCallback onError) {
    Load(Life().Guard([this, onDone, onError](Record previous) {
        // Copying the whole record carries the use counts over; just the history is emptied.
        auto record = std::make_shared<TerminalData>(*previous);
        record->history.clear();
        Save(record, Life().Guard([this, onDone] {
            OnClearHistory.Invoke();
            if (onDone) onDone();
        }),
             onError);
    }),
         onError);
}

void TerminalSaver::GetLeaderboard(std::function<void(const Leaderboard&)> onDone, ErrorCallback onError) {
    // Answers from the in-memory map, which Load has filled by now, and not from the record.
    Load(Life().Guard([this, onDone](Record) {
        if (onDone) onDone(commandsLeaderboard_);
    }),
         std::move(onError));
}

}  // namespace Utilities::Terminal
