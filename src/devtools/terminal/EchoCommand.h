#pragma once
#include "devtools/terminal/CommandBase.h"

namespace Utilities::Terminal {

// "echo": writes its arguments to the application log, each followed by one blank.
class EchoCommand : public CommandBase {
public:
    std::string Command() const override { return "echo"; }
    std::string ExampleCommand() const override { return CommandBase::ExampleCommand() + "Hola Mundo"; }
    std::string CommandExplanation() const override { return CommandBase::CommandExplanation() + "[text]"; }
    void Execute(const Arguments& args, DoneCallback onDone) override;
};

}  // namespace Utilities::Terminal
