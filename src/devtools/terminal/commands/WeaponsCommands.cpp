/*
 * Selects a weapon, or changes what is owned of a weapon line, by the id typed first. Selection
 * goes to the weapons manager directly, while ownership goes through its purchase saver, which is
 * looked up on each run and may be absent.
 */
#include "devtools/terminal/commands/WeaponsCommands.h"

#include "progression/weapons/WeaponsManager.h"

namespace Utilities::Terminal {

void WeaponsCommands::Set::Execute(const Arguments& args, DoneCallback onDone) {
    WeaponsManager::SetCurrentWeapon(args.front(), onDone, onDone);
}

void WeaponsCommands::Purchase::Execute(const Arguments& args, DoneCallback onDone) {
    Shopping::PurchasableLevelsSaver* saver = WeaponsManager::Instance().PurchaseManager.Saver();
    if (!saver) return;
    saver->UnlockNextLevel(
        args.front(),
        [onDone](auto, auto) {
            if (onDone) onDone();
        },
        onDone);
}

void WeaponsCommands::RemovePurchase::Execute(const Arguments& args, DoneCallback onDone) {
    Shopping::PurchasableLevelsSaver* saver = WeaponsManager::Instance().PurchaseManager.Saver();
    if (!saver) return;
    saver->RemoveContainer(args.front(), onDone, onDone);
}

}  // namespace Utilities::Terminal
