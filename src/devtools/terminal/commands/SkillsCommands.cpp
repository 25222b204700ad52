/*
 * Resets the skills, with onDone in both callback slots so that either outcome finishes the
 * command.
 */
#include "devtools/terminal/commands/SkillsCommands.h"

#include "progression/skills/SkillsManager.h"

namespace Utilities::Terminal {

void SkillsCommands::ResetSkills::Execute(const Arguments&, DoneCallback onDone) {
    SkillsManager::Instance().ResetSkills(onDone, onDone);
}

}  // namespace Utilities::Terminal
