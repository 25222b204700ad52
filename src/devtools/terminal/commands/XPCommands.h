#pragma once
#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Terminal {

// XP, unclaimed XP and fame. An amount outside the signed 64-bit range changes nothing and leaves the
// line in the console.
class XPCommands {
public:
    class SetXP : public TextCommand {
    public:
        SetXP() : TextCommand("set xp", "1", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    class SetUnclaimedXP : public TextCommand {
    public:
        SetUnclaimedXP() : TextCommand("set unclaimed_xp", "1", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    class SetFame : public TextCommand {
    public:
        SetFame() : TextCommand("set fame", "0", "[amount]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    // Unclaimed XP moved into XP.
    class ClaimXP : public TextCommand {
    public:
        ClaimXP() : TextCommand("claim xp", "", "") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
