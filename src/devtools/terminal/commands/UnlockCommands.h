/*
 * Declares the pair of console commands that unlock and lock one item, alike but for keyword and
 * Execute.
 */
#pragma once
#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Terminal {

// Unlockables, by id as typed (the unlockables saver decides).
class UnlockCommands {
public:
    class Unlock : public TextCommand {
    public:
        // The example reads "unlock 1911"; the argument stays text and is not parsed as a number.
        Unlock() : TextCommand("unlock", "1911", "[item_index]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    class Lock : public TextCommand {
    public:
        Lock() : TextCommand("lock", "1911", "[item_index]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
