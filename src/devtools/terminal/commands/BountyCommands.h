#pragma once
#include <cstdint>

#include "devtools/terminal/commands/TextCommand.h"
#include "platform/core/Ref.h"

namespace Utilities::Terminal {

class TerminalBase;

// The bounty loop: the current offer, a reset of the run, and a quick economy run without matches.
class BountyCommands {
public:
    // Plays bounties one per frame with no match: each step draws three offers of the current world,
    // picks the hardest not yet beaten within the maximum difficulty (else the hardest within it),
    // completes it and pays its money only. No offer within the maximum ends the run unfinished.
    class SimulateBounties : public TextCommand {
    public:
        explicit SimulateBounties(TerminalBase& terminal);
        void Execute(const Arguments& args, DoneCallback onDone) override;

    private:
        static void Step(engine::Ref<TerminalBase> host, int32_t left, int32_t maxDifficulty,
                         DoneCallback onDone);
        engine::Ref<TerminalBase> terminal_;
    };
    // A number that is not one only records the line.
    class SetBounty : public TextCommand {
    public:
        SetBounty() : TextCommand("set bounty", "0", "[index]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    // XP 1, fame 0, unclaimed XP 0, skills reset, money 0, bounties reset; each step after the one
    // before succeeded. Gems, weapons, skins, stats and unlockables stay.
    class Restart : public TextCommand {
    public:
        Restart() : TextCommand("restart all", "", "") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
