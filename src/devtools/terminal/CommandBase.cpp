/*
 * Takes a typed line through keyword match, argument split and argument check to the derived
 * class's Execute, which receives the arguments alone.
 */
#include "devtools/terminal/CommandBase.h"

#include "devtools/terminal/TerminalText.h"

namespace Utilities::Terminal {

bool CommandBase::Execute(const std::string& text, DoneCallback onDone) {
    if (!CheckMatch(text)) return false;
    const Arguments args = GetArgs(text);
    if (CheckArgs(args)) {
        Execute(args, std::move(onDone));
        return true;
    }
    if (onDone) onDone();
    return false;
}

bool CommandBase::CheckMatch(const std::string& text) const {
    // A plain prefix test with no word boundary: "echoes" also matches "echo".
    return text.starts_with(Command());
}

CommandBase::Arguments CommandBase::GetArgs(const std::string& text) const {
    return TerminalText::Split(TerminalText::Trim(TerminalText::RemoveAll(text, Command())), ' ');
}

bool CommandBase::CanAutocomplete(const std::string& text) const {
    // An empty text matches every command, since any string starts with it.
    return Command().starts_with(text) || ExampleCommand().starts_with(text);
}

}  // namespace Utilities::Terminal
