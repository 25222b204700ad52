/*
 * Turns typed numbers into calls on the bounty, survival and match managers. Arguments are parsed
 * before a manager is touched, so a bad number changes nothing.
 */
#include "devtools/terminal/commands/LevelCommands.h"

#include "match/managers/GameManagerBase.h"
#include "meta/survival/SurvivalManager.h"
#include "progression/bounty/BountyManager.h"

namespace Utilities::Terminal {

void LevelCommands::SetWorld::Execute(const Arguments& args, DoneCallback onDone) {
    const std::optional<int32_t> world = Number(args.front());
    if (!world) return;
    // Both callback slots get a copy of onDone, so the command finishes whichever is called;
    // moving it into one could leave the other empty.
    BountyManager::Instance().SetCurrentWorld(*world, onDone, onDone);
}

void LevelCommands::SetLevel::Execute(const Arguments& args, DoneCallback onDone) {
    const std::optional<int32_t> world = Number(args[0]);
    const std::optional<int32_t> level = Number(args[1]);
    if (!world || !level) return;
    SurvivalManager& survival = SurvivalManager::Instance();
    const SurvivalManager::SurvivalLevelId found = survival.GetLevelByNumber(*world, *level);
    // A result without a section means no such level, so nothing is selected.
    if (!found.section) return;
    survival.SetLevel(*found.section, found.level, onDone, {});
}

void LevelCommands::CancelLevel::Execute(const Arguments&, DoneCallback onDone) {
    if (GameManagerBase* match = GameManagerBase::InstanceBase()) match->CancelGame();
    // The command finishes even when there was no match to cancel.
    if (onDone) onDone();
}

}  // namespace Utilities::Terminal
