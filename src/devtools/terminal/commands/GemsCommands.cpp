/*
 * Changes the gems balance through the same path as the money commands. Each Execute fetches the
 * balance anew, reads the first argument as a big number and passes both to MoneyCommands::Apply,
 * so the missing-balance check and the finishing of the command live there alone. The word "gems"
 * only serves Apply's error line.
 */
#include "devtools/terminal/commands/GemsCommands.h"

#include "devtools/terminal/commands/MoneyCommands.h"
#include "persistence/user/UserInfo.h"

namespace Utilities::Terminal {

using Change = MoneyCommands::Change;

void GemsCommands::AddMoney::Execute(const Arguments& args, DoneCallback onDone) {
    MoneyCommands::Apply(UserInfo::GemsManagement(), "gems", Change::Add, Amount(args.front()),
                         std::move(onDone));
}

void GemsCommands::RemoveMoney::Execute(const Arguments& args, DoneCallback onDone) {
    MoneyCommands::Apply(UserInfo::GemsManagement(), "gems", Change::Remove, Amount(args.front()),
                         std::move(onDone));
}

void GemsCommands::SetMoney::Execute(const Arguments& args, DoneCallback onDone) {
    MoneyCommands::Apply(UserInfo::GemsManagement(), "gems", Change::Set, Amount(args.front()),
                         std::move(onDone));
}

}  // namespace Utilities::Terminal
