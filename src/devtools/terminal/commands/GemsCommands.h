/*
 * Declares console commands that add to, take from or overwrite the gems balance; each hands its
 * keyword and suffixes to TextCommand and supplies only its own Execute.
 */
#pragma once
#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Terminal {

// The gems balance, as MoneyCommands does the money.
class GemsCommands {
public:
    class AddMoney : public TextCommand {
    public:
        // The suffixes follow the keyword and a blank: the example reads "add gems 0", the
        // explanation "add gems [amount]".
        AddMoney() : TextCommand("add gems", "0", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    class RemoveMoney : public TextCommand {
    public:
        RemoveMoney() : TextCommand("remove gems", "0", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    class SetMoney : public TextCommand {
    public:
        SetMoney() : TextCommand("set gems", "0", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
