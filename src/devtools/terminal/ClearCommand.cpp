/*
 * Passes the same callback for success and for error, so the typed line finishes either way,
 * provided the terminal still exists.
 */
#include "devtools/terminal/ClearCommand.h"

#include "devtools/terminal/TerminalBase.h"

namespace Utilities::Terminal {

ClearCommand::ClearCommand(TerminalBase& terminal) : terminal_(&terminal) {}

void ClearCommand::Execute(const Arguments&, DoneCallback onDone) {
    if (TerminalBase* terminal = terminal_.Get()) terminal->ClearHistory(onDone, onDone);
}

}  // namespace Utilities::Terminal
