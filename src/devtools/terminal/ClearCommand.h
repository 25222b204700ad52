#pragma once
#include "devtools/terminal/CommandBase.h"
#include "platform/core/Ref.h"

namespace Utilities::Terminal {

class TerminalBase;

// "clear": empties the console's history (its use is still counted, its line never recorded).
class ClearCommand : public CommandBase {
public:
    explicit ClearCommand(TerminalBase& terminal);
    std::string Command() const override { return "clear"; }
    void Execute(const Arguments& args, DoneCallback onDone) override;

private:
    engine::Ref<TerminalBase> terminal_;
};

}  // namespace Utilities::Terminal
