#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/DataAsset.h"
#include "progression/bounty/BountyAsset.h"
#include "progression/bounty/SurvivalWorldInfo.h"

// The bounty catalogue: the worlds in map order, each with its bounties in catalogue order.
class BountiesDB : public engine::DataAsset {
public:
    struct BountyWorld {
        engine::AssetRef<SurvivalWorldInfo> worldInfo;
        std::vector<engine::AssetRef<BountyAsset>> bounties;
        template <class V>
        void Fields(V& v) {
            v("worldInfo", worldInfo);
            v("bounties", bounties);
        }
    };

    std::vector<BountyWorld> _list;

    const std::vector<BountyWorld>& Worlds() const { return _list; }
    int32_t WorldsCount() const { return static_cast<int32_t>(_list.size()); }
    // None for an index outside the catalogue.
    const BountyWorld* GetWorld(int32_t index) const;
    std::shared_ptr<BountyAsset> GetBounty(int32_t world, int32_t index) const;
    // Numbers every world and bounty by its place.
    void Initialize();

    template <class V>
    void Fields(V& v) {
        v("_list", _list);
        DataAsset::Fields(v);
    }
};
