/*
 * Passes the first argument on unchanged as the skin id, with onDone in the first callback slot
 * only.
 */
#include "devtools/terminal/commands/SkinsCommands.h"

#include "progression/skins/SkinsUserManager.h"

namespace Utilities::Terminal {

void SkinsCommands::Set::Execute(const Arguments& args, DoneCallback onDone) {
    SkinsUserManager::Instance().SetCurrentSkin(args.front(), std::move(onDone), {});
}

}  // namespace Utilities::Terminal
