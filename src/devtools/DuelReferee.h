#pragma once
#include <array>
#include <cstdint>

#include "devtools/DuelTypes.h"
#include "match/managers/GameManagerBounty.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayerController;

namespace devtools {

// Runs one duel of the bounty level: once the level's match tree is built it gives the match both
// characters under the standard enemy brain and their weapons, puts the brain on the player's side too,
// counts shots, hits and headshots per side, and ends the fight at the time limit. Its statistics are final
// once IsOver.
class DuelReferee : public engine::Component {
public:
    DuelReferee() = default;
    explicit DuelReferee(DuelConfig config) : config_(std::move(config)) {}

    void OnCreated() override;
    void OnRemoved() override;
    void Tick() override;

    bool IsOver() const { return over_; }
    bool FightStarted() const;
    // Seconds of fight so far (frozen once the duel is over).
    float MatchTime() const;
    DuelResult Result() const;
    PlayerController* Character(DuelSide side) const;
    GameManagerBounty* Match() const { return match_.Get(); }
    const DuelConfig& Config() const { return config_; }

private:
    struct Counter {
        DuelSideStats stats;
        uint64_t pendingDamage = 0;  // the side's last loss of health, not yet claimed by a hit
    };
    void OnLoaded();
    void OnSetup();
    void Follow(int side);
    void End(DuelSide winner);

    DuelConfig config_;
    engine::Ref<GameManagerBounty> match_;
    engine::Subscription loaded_;
    std::array<Counter, 2> counters_;
    DuelSide winner_ = DuelSide::None;
    bool left_ = false;
    bool over_ = false;
    float endTime_ = 0.0f;
};

}  // namespace devtools
