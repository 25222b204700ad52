/*
 * Builds lookup tables over the weapons catalogue on first use and answers queries by id from
 * them. DB fills the weapon and level tables together and links each line's levels; ContainersDB
 * fills the table of lines separately, under its own flag. Get combines the first two to return
 * either the catalogue's weapon or an upgraded copy.
 */
#include "progression/weapons/WeaponsDB.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {
template <class M, class V>
void AddUnique(M& map, const std::string& id, V value) {
    // emplace leaves the map as it is when the key exists and reports false, which becomes an
    // error here.
    if (!map.emplace(id, std::move(value)).second)
        throw std::invalid_argument(fmt::format("The weapons catalogue holds the id '{}' twice", id));
}
}  // namespace

const std::map<std::string, std::shared_ptr<WeaponInfoBase>, std::less<>>& WeaponsDB::DB() const {
    if (!built_) {
        // A duplicate id throws before built_ is set, so the next call builds again; entries left
        // from the failed try would then count as duplicates themselves.
        table_.clear();
        levels_.clear();
        for (const auto& line : purchasables) {
            if (!line) continue;
            line->GetPurchasables();  // links the levels, so an upgrade sees the levels before it
            for (const auto& level : line->purchasables) {
                // A level without a weapon gets no entry but stays linked, so its improvements
                // still count for the levels after it.
                if (!level->weapon) continue;
                const auto& weapon = level->weapon.asset;
                weapon->container = line.asset;
                AddUnique(levels_, weapon->id, level);
                AddUnique(table_, weapon->id, weapon);
            }
        }
        // These share the table with the lines' weapons, so a weapon listed here and in a line
        // throws too.
        for (const auto& weapon : list)
            if (weapon) AddUnique(table_, weapon->id, weapon.asset);
        built_ = true;
    }
    return table_;
}

const std::map<std::string, std::shared_ptr<WeaponPurchasableLevel>, std::less<>>& WeaponsDB::PurchasablesDB()
    const {
    // Called only to make sure levels_ is filled.
    DB();
    return levels_;
}

const std::map<std::string, std::shared_ptr<WeaponContainerAsset>, std::less<>>& WeaponsDB::ContainersDB()
    const {
    if (!containersBuilt_) {
        for (const auto& line : purchasables)
            if (line) containers_.emplace(line->id, line.asset);
        containersBuilt_ = true;
    }
    return containers_;
}

std::vector<std::shared_ptr<WeaponContainerAsset>> WeaponsDB::Purchasables() const {
    std::vector<std::shared_ptr<WeaponContainerAsset>> out;
    for (const auto& line : purchasables)
        if (line) out.push_back(line.asset);
    return out;
}

std::shared_ptr<WeaponInfoBase> WeaponsDB::Get(std::string_view id, bool modifyWeapon) const {
    // Must come before levels_ is read below, since it fills that table too.
    const auto& table = DB();
    auto it = table.find(id);
    if (it == table.end()) return nullptr;
    if (modifyWeapon) {
        // Gives a fresh copy with the upgrades up to this level. A weapon outside the lines has no
        // level, so even with modifyWeapon the catalogue's own object is returned, and changing it
        // would change the catalogue.
        if (auto level = levels_.find(id); level != levels_.end()) return level->second->GetModifiedWeapon();
    }
    return it->second;
}

std::shared_ptr<WeaponContainerAsset> WeaponsDB::GetContainer(std::string_view id) const {
    const auto& lines = ContainersDB();
    auto it = lines.find(id);
    return it == lines.end() ? nullptr : it->second;
}
