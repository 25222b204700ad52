#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}
class BountySelectorUI;

// The main menu's panel of the current bounty: its card, and the tries used ("BOUNTY_TRIES_LEFT") of
// the tries a bounty has ("BOUNTY_TRIES"). When no bounty is current any more it keeps what it showed.
class CurrentBountyUI : public engine::Component {
public:
    engine::Ref<BountySelectorUI> bountyUI;
    // The tries line: the translation of `triesTextId` with the two tokens filled in.
    engine::Ref<engine::Label> triesText;
    std::string triesTextId = "bounty.current.tries";

    void OnFirstTick() override;
    void HandleChange(int32_t world, int32_t index);

private:
    void ShowTries();
    engine::Subscription changed_;
};
