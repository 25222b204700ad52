/*
 * Joins the arguments back into one log line and finishes at once: "echo a b" logs "a b ".
 */
#include "devtools/terminal/EchoCommand.h"

#include "platform/core/Log.h"

namespace Utilities::Terminal {

void EchoCommand::Execute(const Arguments& args, DoneCallback onDone) {
    std::string line;
    for (const std::string& arg : args) {
        line += arg;
        line += ' ';
    }
    engine::Log::Info(line);
    if (onDone) onDone();
}

}  // namespace Utilities::Terminal
