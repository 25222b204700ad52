/*
 * Translates between weapon names given to a tool and catalogue ids, asking the weapons database
 * on each call and keeping no state. Find resolves text to an id, Load fetches the weapon for it,
 * and NameOf goes the other way. Both directions take line names from NameOfLine, so a change
 * there alters what is printed and accepted together.
 */
#include "devtools/DuelWeapons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "combat/weapons/WeaponInfoBase.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"

namespace devtools {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which would be undefined behaviour.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A line's name is that of its weapon ("weapons.pistol" gives "pistol"); its id when the weapon has none.
std::string NameOfLine(const WeaponContainerAsset& line) {
    const auto& levels = line.Levels();
    if (!levels.empty() && levels.front()->weapon) {
        const std::string& nameId = levels.front()->weapon->nameId;
        // Without a dot find_last_of gives npos, and npos + 1 wraps to 0, so the whole nameId is
        // kept.
        if (!nameId.empty()) return Lower(nameId.substr(nameId.find_last_of('.') + 1));
    }
    return Lower(line.id);
}

// Expects name in lower case already; the first matching line wins.
std::shared_ptr<WeaponContainerAsset> LineNamed(const std::string& name) {
    for (const auto& line : WeaponsManager::DB()->Purchasables()) {
        if (NameOfLine(*line) == name || Lower(line->id) == name) return line;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> DuelWeapons::Names() {
    std::vector<std::string> names;
    for (const auto& line : WeaponsManager::DB()->Purchasables())
        names.push_back(NameOfLine(*line));
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> DuelWeapons::Find(const std::string& name) {
    const std::string wanted = Lower(name);
    // Full ids go first because they can contain a dot: default_weapon.1 must match before its .1
    // is read as a level.
    for (const auto& [id, weapon] : WeaponsManager::DB()->DB()) {
        if (Lower(id) == wanted) return id;
    }
    std::string lineName = wanted;
    int level = 0;
    if (const size_t dot = wanted.find_last_of('.'); dot != std::string::npos) {
        const char* first = wanted.data() + dot + 1;
        const char* last = wanted.data() + wanted.size();
        auto [end, error] = std::from_chars(first, last, level);
        // The whole tail must be a number: "rifle." and "rifle.2x" yield nothing, while "rifle.-1"
        // parses and is turned down by the range check below.
        if (error != std::errc() || end != last || first == last) return std::nullopt;
        lineName = wanted.substr(0, dot);
    }
    const auto line = LineNamed(lineName);
    if (!line || level < 0 || static_cast<size_t>(level) >= line->Levels().size()) return std::nullopt;
    const auto& weapon = line->Levels()[static_cast<size_t>(level)]->weapon;
    return weapon ? std::optional<std::string>(weapon->id) : std::nullopt;
}

std::shared_ptr<WeaponInfoBase> DuelWeapons::Load(const std::string& name) {
    if (const std::optional<std::string> id = Find(name)) return WeaponsManager::DB()->Get(*id, true);
    std::string list;
    for (const std::string& known : Names())
        list += (list.empty() ? "" : ", ") + known;
    throw std::invalid_argument(
        fmt::format("unknown weapon '{}' (known: {}, each with an upgrade level such as .1)", name, list));
}

std::string DuelWeapons::NameOf(const std::string& weaponId) {
    const auto& levels = WeaponsManager::DB()->PurchasablesDB();
    auto it = levels.find(weaponId);
    if (it == levels.end()) return weaponId;
    const auto line = it->second->Container.lock();
    if (!line) return weaponId;
    const int32_t level = it->second->LevelIndex;
    // Level 0 gets no suffix, matching Find, whose level stays 0 when there is no dot.
    return level == 0 ? NameOfLine(*line) : fmt::format("{}.{}", NameOfLine(*line), level);
}

}  // namespace devtools
