#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Utilities::Terminal {

// One console command: a keyword that begins the typed line, the arguments after it, and what it does.
// A command finishes by calling onDone (the console then records the line); one that never calls it
// leaves the line in the input and is recorded nowhere.
class CommandBase {
public:
    using DoneCallback = std::function<void()>;
    using Arguments = std::vector<std::string>;

    virtual ~CommandBase() = default;

    virtual std::string Command() const = 0;
    // What the suggestion list completes to: the keyword and sample arguments.
    virtual std::string ExampleCommand() const { return Command() + " "; }
    // What the suggestion list shows: the keyword and bracketed argument names.
    virtual std::string CommandExplanation() const { return Command() + " "; }
    virtual void Execute(const Arguments& args, DoneCallback onDone) = 0;
    // Runs the command on a whole line: false when the line is not this command's, or when its arguments
    // don't pass CheckArgs (onDone is then called at once). Not virtual, so that a command overriding the
    // arguments form hides nothing.
    bool Execute(const std::string& text, DoneCallback onDone);
    // At least one argument; GetArgs always gives one, so by default every line passes.
    virtual bool CheckArgs(const Arguments& args) const { return !args.empty(); }

    // The line begins with the keyword.
    bool CheckMatch(const std::string& text) const;
    // The line with every occurrence of the keyword removed, trimmed and split at each blank; never empty
    // (only the keyword gives one empty argument).
    Arguments GetArgs(const std::string& text) const;
    // The keyword or the example begins with the text.
    bool CanAutocomplete(const std::string& text) const;
};

}  // namespace Utilities::Terminal
