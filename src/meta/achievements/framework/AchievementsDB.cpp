/*
 * Walks the catalogue's list to number, reset or release the completers, and answers lookups by id
 * from a map filled on first use. Empty list entries are skipped throughout, yet they still take
 * up an index in Setup.
 */
#include "meta/achievements/framework/AchievementsDB.h"

#include "meta/achievements/framework/AchievementCompleterBase.h"

namespace Quillmoss::Backend::Achievements {

void AchievementsDB::Setup() {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]) list[i]->Setup(static_cast<int32_t>(i));
    }
}

void AchievementsDB::Refresh() {
    for (auto& ref : list) {
        if (ref && ref->Completer) ref->Completer->Reset();
    }
}

void AchievementsDB::Teardown() {
    for (auto& ref : list) {
        if (!ref || !ref->Completer) continue;
        // OnDestroy has to run while the completer is still held; only then is this reference
        // dropped.
        ref->Completer->OnDestroy();
        ref->Completer.reset();
    }
}

// The map is filled a single time, so later changes to the list do not show in it. When two
// entries share an id, emplace keeps the earlier one.
const std::map<std::string, std::shared_ptr<AchievementAssetBase>>& AchievementsDB::DB() {
    if (!dbBuilt) {
        dbBuilt = true;
        for (auto& ref : list) {
            if (ref) db.emplace(ref->id, ref.asset);
        }
    }
    return db;
}

std::shared_ptr<AchievementAssetBase> AchievementsDB::Find(const std::string& id) {
    const auto& map = DB();
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace Quillmoss::Backend::Achievements
