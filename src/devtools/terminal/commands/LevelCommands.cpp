#include "devtools/terminal/commands/LevelCommands.h"

#include "match/managers/GameManagerBase.h"
#include "progression/bounty/BountyManager.h"

namespace Utilities::Terminal {

void LevelCommands::SetWorld::Execute(const Arguments& args, DoneCallback onDone) {
    const std::optional<int32_t> world = Number(args.front());
    if (!world) return;
    BountyManager::Instance().SetCurrentWorld(*world, onDone, onDone);
}

void LevelCommands::CancelLevel::Execute(const Arguments&, DoneCallback onDone) {
    if (GameManagerBase* match = GameManagerBase::InstanceBase()) match->CancelGame();
    if (onDone) onDone();
}

}  // namespace Utilities::Terminal
