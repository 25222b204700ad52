/*
 * Asks the stats for a modified copy of one player description and stores it when the callback
 * delivers it.
 */
#include "devtools/tools/testing/TestModifyPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "progression/stats/PlayerStats.h"

namespace Stats {

void TestModifyPlayer::ModifyPlayer() {
    std::shared_ptr<PlayerStats> stats = PlayerStats::Instance();
    if (!original || !stats) {
        engine::Log::Warning("TestModifyPlayer needs a player and the game's stats");
        return;
    }
    // The callback holds a Ref and tests it, so a result that arrives after this component is gone
    // is dropped.
    engine::Ref<TestModifyPlayer> self(this);
    stats->GetModifiedInstance(*original.asset,
                               [self](std::shared_ptr<PlayerInfo> modified) {
                                   if (self) self->instance.asset = std::move(modified);
                               },
                               {});
}

}  // namespace Stats
