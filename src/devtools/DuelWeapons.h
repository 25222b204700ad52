#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WeaponInfoBase;

namespace devtools {

// The weapons the developer tools arm a duelist with, by the name of their asset under Data/Weapons,
// written in any case ("Rifle", "rifle"). Every tool takes its names through here, so they all accept
// the same names.
class DuelWeapons {
public:
    // The asset names, sorted.
    static std::vector<std::string> Names();
    // The asset name that `name` stands for, or none.
    static std::optional<std::string> Find(const std::string& name);
    // Throws std::invalid_argument naming the weapon and listing the known ones for a name that is
    // none of them.
    static std::shared_ptr<WeaponInfoBase> Load(const std::string& name);
};

}  // namespace devtools
