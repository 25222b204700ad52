#pragma once
#include <memory>
#include <string>

namespace Utilities::Terminal {

class CommandBase;

// What the console offers to complete: a suggested command with its example, or a history line.
struct AutocompleteCommand {
    std::shared_ptr<CommandBase> command;  // none for a history line
    std::string text;
    bool useBaseCommand = false;  // a suggestion
};

}  // namespace Utilities::Terminal
