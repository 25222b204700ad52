/*
 * Logs the current text at info level on each call.
 */
#include "devtools/tools/testing/PrintFromEditor.h"

#include "platform/core/Log.h"

namespace Utilities::Debugging {

void PrintFromEditor::Print() const {
    engine::Log::Info(text);
}

}  // namespace Utilities::Debugging
