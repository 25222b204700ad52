#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "devtools/terminal/TerminalData.h"
#include "persistence/LocalBinarySaving.h"
#include "persistence/savers/SaverFactoryWithUserInfo.h"
#include "platform/core/Event.h"

namespace Utilities::Terminal {

class CommandBase;

// The console's memory: the last executed lines and the use count of every keyword, in the one-file
// save "terminal.save". The console never uses the cloud: both stores are the same local file, for
// every user. The use counts are read from the record once (again after ClearCache) and then kept in
// memory, in step with what was saved.
class TerminalSaver : public Saves::SaverFactoryWithUserInfo<TerminalData> {
public:
    using Leaderboard = std::map<std::string, CommandLeaderboardData>;

    class Local : public Saves::LocalBinarySaving<TerminalData> {
    public:
        static constexpr const char* kFileName = "terminal.save";
        std::string FileName() override { return kFileName; }
        std::shared_ptr<TerminalData> DefaultValue() override { return std::make_shared<TerminalData>(); }
    };

    static constexpr int32_t MaxHistoryCapacity = 20;

    engine::Event<> OnClearHistory;
    engine::Event<const ExecutedCommandData&> OnNewHistoryEntry;
    engine::Event<const Leaderboard&> OnLeaderboardChange;

    const Leaderboard& CommandsLeaderboard() const { return commandsLeaderboard_; }
    bool LeaderboardInitialized() const { return leaderboardInitialized_; }

    void Load(LoadCallback onDone, ErrorCallback onError) override;
    void ClearCache() override;
    // Records an executed line: its use count always, the line itself unless the command is "clear".
    void AddCommand(const std::string& typedCommand, const CommandBase& command, DoneCallback onDone,
                    ErrorCallback onError);
    // Empties the history (the use counts stay).
    void ClearHistory(DoneCallback onDone, ErrorCallback onError);
    void GetLeaderboard(std::function<void(const Leaderboard&)> onDone, ErrorCallback onError);

    std::shared_ptr<Saves::ISave<TerminalData>> LocalSaver() override { return local_; }
    std::shared_ptr<Saves::ISave<TerminalData>> CloudSaver() override { return local_; }

private:
    std::shared_ptr<Local> local_ = std::make_shared<Local>();
    Leaderboard commandsLeaderboard_;
    bool leaderboardInitialized_ = false;
};

}  // namespace Utilities::Terminal
