#pragma once
#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Shopping {
class UserMoneyManagement;
}

namespace Utilities::Terminal {

// The money balance. Unreadable amounts count as 0.
class MoneyCommands {
public:
    class AddMoney : public TextCommand {
    public:
        AddMoney() : TextCommand("add money", "0", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    class RemoveMoney : public TextCommand {
    public:
        RemoveMoney() : TextCommand("remove money", "0", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    class SetMoney : public TextCommand {
    public:
        SetMoney() : TextCommand("set money", "0", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };

    enum class Change { Add, Remove, Set };
    // The change on a balance, onDone once it is saved. Without a balance (no user loaded yet) an error
    // line says so and the command does not finish.
    static void Apply(Shopping::UserMoneyManagement* balance, const char* name, Change change,
                      const mpz_class& amount, CommandBase::DoneCallback onDone);
};

}  // namespace Utilities::Terminal
