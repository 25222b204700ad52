#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WeaponInfoBase;

namespace devtools {

// The weapons the developer tools arm a duelist with: the lines of the game's weapons catalogue, named
// by their weapon ("pistol" for the default line, "rifle") with an optional upgrade level ("rifle.2";
// level 0 without one), or by a catalogue weapon id ("default_weapon.1"), in any case. A duelist gets
// the upgraded weapon of that level, as a match gives the player's. Every tool takes its names through
// here, so they all accept the same names and play the weapons the game sells.
class DuelWeapons {
public:
    // The weapon names of the lines, sorted.
    static std::vector<std::string> Names();
    // The catalogue weapon id that `name` stands for, or none.
    static std::optional<std::string> Find(const std::string& name);
    // A fresh upgraded copy. Throws std::invalid_argument naming the weapon and listing the known ones
    // for a name that is none of them.
    static std::shared_ptr<WeaponInfoBase> Load(const std::string& name);
    // The name the tools print for a weapon: "rifle.2", "pistol" for level 0 of the default line; an
    // id outside the lines as it is.
    static std::string NameOf(const std::string& weaponId);
};

}  // namespace devtools
