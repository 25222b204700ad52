/*
 * Resets or sets the level of a stat chosen by the command's own id. Both commands go through
 * WithStat, which finds the stat, or logs the unknown id and finishes.
 */
#include "devtools/terminal/commands/StatsCommands.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "progression/stats/PlayerStats.h"

namespace Utilities::Terminal {

namespace {

// Runs `use` on the stat of that id; without one the command is logged and finishes.
template <class F>
void WithStat(const std::string& statId, const CommandBase::DoneCallback& onDone, F use) {
    // The local shared pointer keeps the stats alive while `use` runs.
    std::shared_ptr<Stats::PlayerStats> stats = Stats::PlayerStats::Instance();
    if (stats && statId == "health" && stats->health) return use(*stats->health.asset);
    if (stats && statId == "damage" && stats->damage) return use(*stats->damage.asset);
    engine::Log::Error(fmt::format("The game has no stat '{}'", statId));
    if (onDone) onDone();
}

}  // namespace

void StatsCommands::Reset::Execute(const Arguments&, DoneCallback onDone) {
    // The auto parameter lets one lambda serve both stats even if their types differ.
    WithStat(StatId, onDone, [&](auto& stat) { stat.ResetLevels(onDone, onDone); });
}

void StatsCommands::Set::Execute(const Arguments& args, DoneCallback onDone) {
    // A missing or unreadable level finishes the command without touching the stat.
    const std::optional<int32_t> level = args.empty() ? std::nullopt : Number(args[0]);
    if (!level) {
        if (onDone) onDone();
        return;
    }
    // Capturing by reference is enough because WithStat calls the lambda before it returns.
    WithStat(StatId, onDone, [&](auto& stat) { stat.SetLevelWithoutPurchasing(*level, onDone, onDone); });
}

}  // namespace Utilities::Terminal
