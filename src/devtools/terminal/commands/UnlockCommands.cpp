/*
 * Forwards the typed id to the unlockables saver, with onDone in both callback slots so the
 * command finishes whichever of them is called.
 */
#include "devtools/terminal/commands/UnlockCommands.h"

#include "progression/unlockables/UnlockableSaver.h"

namespace Utilities::Terminal {

void UnlockCommands::Unlock::Execute(const Arguments& args, DoneCallback onDone) {
    UnlockablesManager::Instance().Saver.Unlock(args.front(), onDone, onDone);
}

void UnlockCommands::Lock::Execute(const Arguments& args, DoneCallback onDone) {
    UnlockablesManager::Instance().Saver.Lock(args.front(), onDone, onDone);
}

}  // namespace Utilities::Terminal
