/*
 * Holds the one routine through which balances are changed, plus the three money commands that
 * call it. Each command fetches the balance at the moment it runs, so a user loaded later is
 * picked up. Apply then picks the operation from the Change value and finishes the command from
 * the balance's own callback.
 */
#include "devtools/terminal/commands/MoneyCommands.h"

#include <fmt/format.h>

#include "persistence/user/UserInfo.h"
#include "platform/core/Log.h"
#include "progression/money/UserMoneyManagement.h"

namespace Utilities::Terminal {

void MoneyCommands::Apply(Shopping::UserMoneyManagement* balance, const char* name, Change change,
                          const mpz_class& amount, CommandBase::DoneCallback onDone) {
    if (!balance) {
        engine::Log::Error(fmt::format("The {} balance is not ready; nothing was changed", name));
        return;
    }
    // Adapts onDone to a callback that receives a number the command does not need. The capture is
    // a copy, so it stays valid if the save completes after Apply has returned.
    auto saved = [onDone](const mpz_class&) {
        if (onDone) onDone();
    };
    switch (change) {
        case Change::Add:
            balance->AddMoney(amount, saved, {});
            break;
        case Change::Remove:
            balance->RemoveMoney(amount, saved, {});
            break;
        case Change::Set:
            balance->SetMoney(amount, saved, {});
            break;
    }
}

void MoneyCommands::AddMoney::Execute(const Arguments& args, DoneCallback onDone) {
    Apply(UserInfo::MoneyManagement(), "money", Change::Add, Amount(args.front()), std::move(onDone));
}

void MoneyCommands::RemoveMoney::Execute(const Arguments& args, DoneCallback onDone) {
    Apply(UserInfo::MoneyManagement(), "money", Change::Remove, Amount(args.front()), std::move(onDone));
}

// Since unreadable text counts as 0, "set money abc" sets the balance to 0.
void MoneyCommands::SetMoney::Execute(const Arguments& args, DoneCallback onDone) {
    Apply(UserInfo::MoneyManagement(), "money", Change::Set, Amount(args.front()), std::move(onDone));
}

}  // namespace Utilities::Terminal
