/*
 * Finds the game's stats asset through a catalogue slot and applies its stats to a copy of a
 * player's values. The steps are chained by callbacks: the health stat's success handler starts
 * the damage stat, whose outcome goes to the caller. A failure in either step ends in onError.
 */
#include "progression/stats/PlayerStats.h"

#include <utility>

#include "persistence/Lifetime.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "progression/CatalogueManagerSlot.h"

namespace Stats {

namespace {

// The slot's catalogue lookup is all the stats need: they are their own manager.
struct NoManager {
    explicit NoManager(std::shared_ptr<PlayerStats>) {}
};

progression::CatalogueManagerSlot<NoManager, PlayerStats>& Slot() {
    static auto& slot = *new progression::CatalogueManagerSlot<NoManager, PlayerStats>(
        &GameValues::m_PlayerStats, "Data/Stats/PlayerStats");
    return slot;
}

}  // namespace

std::shared_ptr<PlayerStats> PlayerStats::Instance() {
    // Only an AssetError becomes a null result; other exceptions pass on to the caller.
    try {
        return Slot().DB();
    } catch (const engine::AssetError& e) {
        engine::Log::Error(e.what());
        return nullptr;
    }
}

void PlayerStats::SetInstance(std::shared_ptr<PlayerStats> stats) {
    Slot().SetDB(std::move(stats));
}

void PlayerStats::Initialize() {
    if (health) health->InitializeSaver();
    if (damage) damage->InitializeSaver();
}

void PlayerStats::GetModifiedInstance(const PlayerInfo& info,
                                      std::function<void(std::shared_ptr<PlayerInfo>)> onDone,
                                      std::function<void()> onError) {
    auto copy = std::make_shared<PlayerInfo>(info);
    // The lambda holds the damage stat itself rather than this object, so it can still run when
    // the health answer comes late.
    std::shared_ptr<DamageStat> damageStat = damage.asset;
    auto applyDamage = [damageStat, onDone, onError](std::shared_ptr<PlayerInfo> modified) {
        if (!damageStat) return Utilities::Saves::CallIfSet(onDone, modified);
        damageStat->Modify(std::move(modified), onDone, onError);
    };
    // A stat that is not set is skipped; with neither, onDone gets the plain copy.
    if (!health) return applyDamage(copy);
    health->Modify(copy, applyDamage, onError);
}

}  // namespace Stats
