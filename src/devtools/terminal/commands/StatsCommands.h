#pragma once
#include <fmt/format.h>

#include <string>

#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Terminal {

// The older stats ("health", "damage"): each command holds the id of the stat it works on.
class StatsCommands {
public:
    class Reset : public TextCommand {
    public:
        explicit Reset(const std::string& statId)
            : TextCommand(fmt::format("reset stat {}", statId), "", ""), StatId(statId) {}
        const std::string StatId;
        std::string ExampleCommand() const override { return Command(); }
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    // Owns the first levels for free, after a reset.
    class Set : public TextCommand {
    public:
        explicit Set(const std::string& statId)
            : TextCommand(fmt::format("set stat {}", statId), "1", "[level]"), StatId(statId) {}
        const std::string StatId;
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
