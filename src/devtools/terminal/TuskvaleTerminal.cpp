/*
 * Fills the console's command list by appending the game's commands to those the base class sets
 * up. The order matters beyond display: suggestions with equal use counts keep the order of this
 * list.
 */
#include "devtools/terminal/TuskvaleTerminal.h"

#include "devtools/terminal/commands/BountyCommands.h"
#include "devtools/terminal/commands/GemsCommands.h"
#include "devtools/terminal/commands/LevelCommands.h"
#include "devtools/terminal/commands/MoneyCommands.h"
#include "devtools/terminal/commands/SkillsCommands.h"
#include "devtools/terminal/commands/SkinsCommands.h"
#include "devtools/terminal/commands/StatsCommands.h"
#include "devtools/terminal/commands/UnlockCommands.h"
#include "devtools/terminal/commands/WeaponsCommands.h"
#include "devtools/terminal/commands/XPCommands.h"

namespace Utilities::Terminal {

void TuskvaleTerminal::SetupCommands() {
    // Runs first so that the base commands come ahead of the game's own.
    TerminalBase::SetupCommands();
    auto add = [this](std::shared_ptr<CommandBase> command) { Commands.push_back(std::move(command)); };
    add(std::make_shared<XPCommands::SetXP>());
    add(std::make_shared<XPCommands::SetUnclaimedXP>());
    add(std::make_shared<XPCommands::SetFame>());
    add(std::make_shared<XPCommands::ClaimXP>());
    add(std::make_shared<MoneyCommands::AddMoney>());
    add(std::make_shared<MoneyCommands::RemoveMoney>());
    add(std::make_shared<MoneyCommands::SetMoney>());
    // These share their class names with the money commands above; the enclosing class tells them
    // apart.
    add(std::make_shared<GemsCommands::AddMoney>());
    add(std::make_shared<GemsCommands::RemoveMoney>());
    add(std::make_shared<GemsCommands::SetMoney>());
    add(std::make_shared<LevelCommands::SetWorld>());
    add(std::make_shared<LevelCommands::SetLevel>());
    add(std::make_shared<LevelCommands::CancelLevel>());
    // Takes the console itself, because its run is spread over frames that are scheduled on the
    // console.
    add(std::make_shared<BountyCommands::SimulateBounties>(*this));
    add(std::make_shared<BountyCommands::SetBounty>());
    add(std::make_shared<BountyCommands::Restart>());
    add(std::make_shared<SkillsCommands::ResetSkills>());
    // The stat is a constructor argument, so one class serves both: each stat gets its own Reset
    // and its own Set instance. A further stat needs one more of each.
    add(std::make_shared<StatsCommands::Reset>("health"));
    add(std::make_shared<StatsCommands::Reset>("damage"));
    add(std::make_shared<StatsCommands::Set>("health"));
    add(std::make_shared<StatsCommands::Set>("damage"));
    add(std::make_shared<SkinsCommands::Set>());
    add(std::make_shared<WeaponsCommands::Set>());
    add(std::make_shared<WeaponsCommands::Purchase>());
    add(std::make_shared<WeaponsCommands::RemovePurchase>());
    add(std::make_shared<UnlockCommands::Unlock>());
    add(std::make_shared<UnlockCommands::Lock>());
}

}  // namespace Utilities::Terminal
