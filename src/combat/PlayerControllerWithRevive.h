#pragma once
#include <cstdint>
#include <functional>

#include "combat/PlayerController.h"

// The player's character: a lethal hit first asks for a revive. While the answer is awaited the
// character stays at health 1 and ignores further hits. Each offer's answer acts once.
class PlayerControllerWithRevive : public PlayerController {
public:
    // Carries the answer: true revives with full health, false lets the held hit kill.
    engine::Event<std::function<void(bool)>> OnTryToRevive;
    // Raised with every offer for what only shows it (the character's fade): these listeners give no
    // answer, so they do not make a lethal hit wait for one.
    engine::Event<> OnReviveOffered;
    engine::Event<> OnRevive;
    bool waitingForRevive = false;

    void TakeDamage(uint64_t damage) override;

private:
    uint64_t reviveOffer_ = 0;  // the offer the pending answer belongs to
};
