/*
 * Waits for a level change in either of two stats. Listen subscribes to each stat that exists, and
 * StopListening gives the subscriptions up on the same PlayerStats object, which stats_ keeps in
 * between.
 */
#include "tutorials/steps/BuyStatTutorial.h"

#include "progression/stats/PlayerStats.h"

namespace Utilities::Tutorial {

void BuyStatTutorial::Listen() {
    // Ends an earlier round first, so listening twice does not leave two subscriptions on one
    // stat.
    StopListening();
    stats_ = Stats::PlayerStats::Instance();
    if (!stats_) return;
    hasEvents = true;
    if (stats_->health)
        health_ = stats_->health->OnLevelChange.Subscribe(*this, [this](int32_t) { CompleteFromEvent(); });
    if (stats_->damage)
        damage_ = stats_->damage->OnLevelChange.Subscribe(*this, [this](int32_t) { CompleteFromEvent(); });
}

void BuyStatTutorial::StopListening() {
    if (!hasEvents) return;
    if (stats_ && stats_->health) stats_->health->OnLevelChange.Unsubscribe(health_);
    if (stats_ && stats_->damage) stats_->damage->OnLevelChange.Unsubscribe(damage_);
    stats_ = nullptr;
    health_ = damage_ = {};
    hasEvents = false;
}

}  // namespace Utilities::Tutorial
