#pragma once
#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Terminal {

// The bounty world, the survival level and leaving the match.
class LevelCommands {
public:
    // A world index that is not a number leaves the line in the console.
    class SetWorld : public TextCommand {
    public:
        SetWorld() : TextCommand("set world", "0", "[world index]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    // Makes the survival level of that world and level number (both from 1) current. Any other count
    // than two arguments runs nothing and finishes; a non-number or a level beyond the world leaves the
    // line in the console.
    class SetLevel : public TextCommand {
    public:
        SetLevel() : TextCommand("set level", "1 1", "[world] [level]") {}
        bool CheckArgs(const Arguments& args) const override { return args.size() == 2; }
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    // Cancels the running match, when there is one.
    class CancelLevel : public TextCommand {
    public:
        CancelLevel() : TextCommand("cancel level", "", "") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
