/*
 * Looks up worlds and bounties by position, giving null outside the lists, and writes each asset's
 * position into the asset, so that a bounty alone can tell its place.
 */
#include "progression/bounty/BountiesDB.h"

const BountiesDB::BountyWorld* BountiesDB::GetWorld(int32_t index) const {
    if (index < 0 || index >= WorldsCount()) return nullptr;
    return &_list[static_cast<size_t>(index)];
}

std::shared_ptr<BountyAsset> BountiesDB::GetBounty(int32_t world, int32_t index) const {
    const BountyWorld* entry = GetWorld(world);
    if (!entry || index < 0 || index >= static_cast<int32_t>(entry->bounties.size())) return nullptr;
    return entry->bounties[static_cast<size_t>(index)].asset;
}

void BountiesDB::Initialize() {
    for (size_t i = 0; i < _list.size(); ++i) {
        const auto world = static_cast<int32_t>(i);
        if (_list[i].worldInfo) _list[i].worldInfo->Initialize(world);
        for (size_t j = 0; j < _list[i].bounties.size(); ++j) {
            // The numbers live in the asset, so a bounty listed twice keeps those of its last
            // place.
            if (auto& bounty = _list[i].bounties[j].asset) bounty->Initialize(world, static_cast<int32_t>(j));
        }
    }
}
