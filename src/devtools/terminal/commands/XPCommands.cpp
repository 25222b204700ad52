/*
 * Writes or claims experience values through the XP manager. The three set commands differ only in
 * the manager method they name, so each passes a member pointer to SetValue, which parses the
 * amount and makes the call.
 */
#include "devtools/terminal/commands/XPCommands.h"

#include "progression/xp/XPManager.h"

namespace Utilities::Terminal {

namespace {
using Setter = void (XP::XPManager::*)(int64_t, XP::XPManager::Done, XP::XPManager::Error);

// Unreadable text is read as 0 and still reaches the setter, so "set xp abc" passes 0; only an
// amount beyond 64 bits stops here.
void SetValue(Setter setter, const CommandBase::Arguments& args, CommandBase::DoneCallback onDone) {
    const std::optional<int64_t> value = TextCommand::Amount64(args.front());
    if (!value) return;
    (XP::XPManager::Instance().*setter)(*value, std::move(onDone), {});
}
}  // namespace

void XPCommands::SetXP::Execute(const Arguments& args, DoneCallback onDone) {
    SetValue(&XP::XPManager::SetXP, args, std::move(onDone));
}

void XPCommands::SetUnclaimedXP::Execute(const Arguments& args, DoneCallback onDone) {
    SetValue(&XP::XPManager::SetUnclaimedXP, args, std::move(onDone));
}

void XPCommands::SetFame::Execute(const Arguments& args, DoneCallback onDone) {
    SetValue(&XP::XPManager::SetFame, args, std::move(onDone));
}

void XPCommands::ClaimXP::Execute(const Arguments&, DoneCallback onDone) {
    // The callback receives a number that the command ignores.
    XP::XPManager::Instance().ClaimXP(
        [onDone](int64_t) {
            if (onDone) onDone();
        },
        {});
}

}  // namespace Utilities::Terminal
