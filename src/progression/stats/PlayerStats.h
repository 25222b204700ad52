#pragma once
#include <functional>
#include <memory>

#include "combat/PlayerInfo.h"
#include "platform/core/DataAsset.h"
#include "progression/stats/DamageStat.h"
#include "progression/stats/HealthStat.h"

namespace Stats {

// The older stats the survival match applies to its player: health, then damage.
class PlayerStats : public engine::DataAsset {
public:
    engine::AssetRef<HealthStat> health;
    engine::AssetRef<DamageStat> damage;

    // The game's stats: those the registry names, else the asset at "Data/Stats/PlayerStats"; none (logged)
    // when neither can be loaded.
    static std::shared_ptr<PlayerStats> Instance();
    // Tests put stats of their own in place (null goes back to the game's).
    static void SetInstance(std::shared_ptr<PlayerStats> stats);

    void Initialize();
    // A new copy of the values with the health stat and then the damage stat applied.
    void GetModifiedInstance(const PlayerInfo& info, std::function<void(std::shared_ptr<PlayerInfo>)> onDone,
                             std::function<void()> onError);

    template <class V>
    void Fields(V& v) {
        v("health", health);
        v("damage", damage);
        DataAsset::Fields(v);
    }
};

}  // namespace Stats
