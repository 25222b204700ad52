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
    // Cancels the running match, when there is one.
    class CancelLevel : public TextCommand {
    public:
        CancelLevel() : TextCommand("cancel level", "", "") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
