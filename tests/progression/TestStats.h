#pragma once
#include <memory>
#include <string>
#include <vector>

#include "progression/stats/PlayerStats.h"

namespace testprogression {

// A stat of kind S with one level per value, every level priced `cost`.
template <class S, class Level = typename decltype(S::Levels)::value_type::element_type>
std::shared_ptr<S> MakeStat(const std::vector<decltype(Level::m_value)>& values, const std::string& cost) {
    auto stat = std::make_shared<S>();
    for (auto value : values) {
        auto level = std::make_shared<Level>();
        level->m_value = value;
        level->costStr = cost;
        stat->Levels.push_back(level);
    }
    return stat;
}

// Player stats made in code and put in place of the game's: health 100/50/25/25/25, damage 0.1 x3.
inline std::shared_ptr<Stats::PlayerStats> InstallTestStats(const std::string& cost = "100") {
    auto stats = std::make_shared<Stats::PlayerStats>();
    stats->health.asset = MakeStat<Stats::HealthStat>({100, 50, 25, 25, 25}, cost);
    stats->damage.asset = MakeStat<Stats::DamageStat>({0.1, 0.1, 0.1}, cost);
    Stats::PlayerStats::SetInstance(stats);
    stats->Initialize();
    return stats;
}

}  // namespace testprogression
