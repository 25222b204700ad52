/*
 * Builds one id-to-skin index from both catalogue vectors on the first call and answers lookups
 * from it; later changes to the vectors do not reach the index.
 */
#include "progression/skins/SkinsDB.h"

const std::map<std::string, std::shared_ptr<SkinInfo>, std::less<>>& SkinsDB::DB() const {
    if (built_) return db_;
    for (const auto& skin : list) {
        if (skin) db_.emplace(skin->id, skin.asset);
    }
    for (const auto& line : purchasables) {
        if (!line) continue;
        for (const auto& level : line->skins) {
            if (level && level->skin) db_.emplace(level->skin->id, level->skin.asset);
        }
    }
    built_ = true;
    return db_;
}

std::shared_ptr<SkinInfo> SkinsDB::Get(std::string_view id) const {
    const auto& db = DB();
    // The map's std::less<> comparator lets find take the string_view without building a string.
    if (auto it = db.find(id); it != db.end()) return it->second;
    auto fallback = db.find(DefaultSkinId);
    return fallback == db.end() ? nullptr : fallback->second;
}
