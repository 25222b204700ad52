#pragma once
#include <memory>

class PlayerInfo;
class WeaponInfoBase;

namespace devtools {

// The player's build as a match arms the player: the player creator's values with every owned skill
// applied, and the current weapon upgraded to its owned level. Fresh copies, owned by the caller.
struct DuelPlayerBuild {
    std::shared_ptr<PlayerInfo> info;
    std::shared_ptr<WeaponInfoBase> weapon;

    // Read from the save the game keeps in the data folder for a player who is not signed in (a
    // guest's, or one made by the game before signing in). Throws std::runtime_error when the save
    // cannot be read.
    static DuelPlayerBuild FromLocalSave();
};

}  // namespace devtools
