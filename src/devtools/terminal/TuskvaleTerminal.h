#pragma once
#include "devtools/terminal/TerminalBase.h"

namespace Utilities::Terminal {

// The game's console: the built-in commands, then the commands that set the player's progress.
class TuskvaleTerminal : public TerminalBase {
public:
    void SetupCommands() override;
};

}  // namespace Utilities::Terminal
