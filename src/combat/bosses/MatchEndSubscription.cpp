/*
 * Runs one callback when the current match completes or is cancelled. Subscribe hooks both events,
 * and whichever comes first goes through Reset, which removes both handlers before the callback
 * runs.
 */
#include "combat/bosses/MatchEndSubscription.h"

#include "match/managers/GameManagerBase.h"

MatchEndSubscription::MatchEndSubscription(std::function<void()> onEnd) {
    Subscribe(std::move(onEnd));
}

void MatchEndSubscription::Subscribe(std::function<void()> onEnd) {
    GameManagerBase* match = GameManagerBase::InstanceBase();
    // Without a match, or with one already completed, the object stays inactive and the callback
    // is dropped.
    if (!match || match->AlreadyCompleted()) return;
    match_ = match;
    onEnd_ = std::move(onEnd);
    // The handlers find the reaction through `this`, which unsubscribes them before it goes; a move
    // subscribes again from the new place.
    complete_ = match->OnComplete.Subscribe([this](bool) {
        // Reset clears onEnd_, so the callback moves to a local first; after Reset nothing of this
        // object is read, even if the callback destroys it.
        std::function<void()> end = std::move(onEnd_);
        Reset();
        if (end) end();
    });
    cancel_ = match->OnCancelGame.Subscribe([this] {
        std::function<void()> end = std::move(onEnd_);
        Reset();
        if (end) end();
    });
}

MatchEndSubscription& MatchEndSubscription::operator=(MatchEndSubscription&& other) noexcept {
    if (this == &other) return *this;
    Reset();
    // Read before the next line moves onEnd_ away, because Active depends on it.
    const bool active = other.Active();
    std::function<void()> end = std::move(other.onEnd_);
    other.Reset();
    if (active && end) Subscribe(std::move(end));
    return *this;
}

bool MatchEndSubscription::Active() const {
    return static_cast<bool>(match_) && static_cast<bool>(onEnd_);
}

void MatchEndSubscription::Reset() {
    if (GameManagerBase* match = match_.Get()) {
        match->OnComplete.Unsubscribe(complete_);
        match->OnCancelGame.Unsubscribe(cancel_);
    }
    match_ = engine::Ref<GameManagerBase>();
    onEnd_ = {};
}
