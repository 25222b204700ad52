#pragma once
#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Terminal {

// The selected skin, by id as typed (the skins manager decides what an unknown id shows).
class SkinsCommands {
public:
    class Set : public TextCommand {
    public:
        Set() : TextCommand("set skin", "default_skin", "[skin id]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
