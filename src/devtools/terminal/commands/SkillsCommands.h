#pragma once
#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Terminal {

// The skills tree.
class SkillsCommands {
public:
    class ResetSkills : public TextCommand {
    public:
        ResetSkills() : TextCommand("reset skills", "", "") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    // Kept for its texts: never registered, it changes nothing.
    class SetBaseValue : public TextCommand {
    public:
        explicit SetBaseValue(const std::string& statId)
            : TextCommand("set stat " + statId, "1", "[amount]") {}
        void Execute(const Arguments&, DoneCallback) override {}
    };
};

}  // namespace Utilities::Terminal
