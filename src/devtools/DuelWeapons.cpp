#include "devtools/DuelWeapons.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "combat/weapons/WeaponInfoBase.h"
#include "platform/core/AssetDatabase.h"

namespace devtools {

namespace {

const std::string kFolder = "Data/Weapons";

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::vector<std::string> DuelWeapons::Names() {
    std::vector<std::string> names;
    for (const std::string& path : engine::AssetDatabase::AssetPathsIn(kFolder)) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        if (path == kFolder + "/" + name) names.push_back(name);  // not in a subfolder
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> DuelWeapons::Find(const std::string& name) {
    for (const std::string& known : Names()) {
        if (SameIgnoringCase(known, name)) return known;
    }
    return std::nullopt;
}

std::shared_ptr<WeaponInfoBase> DuelWeapons::Load(const std::string& name) {
    if (const std::optional<std::string> known = Find(name))
        return engine::AssetDatabase::Load<WeaponInfoBase>(kFolder + "/" + *known);
    std::string list;
    for (const std::string& known : Names())
        list += (list.empty() ? "" : ", ") + known;
    throw std::invalid_argument("unknown weapon '" + name + "' (known: " + list + ")");
}

}  // namespace devtools
