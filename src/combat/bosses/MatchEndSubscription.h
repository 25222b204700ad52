#pragma once
#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class GameManagerBase;

// A reaction to the end of the running match, its completion or its cancel, whichever comes first
// (once). Abilities and level mechanics hold one to end what they run with the match; it unsubscribes
// when it goes, so the reaction never outlives its holder. Without a running match it does nothing.
class MatchEndSubscription {
public:
    MatchEndSubscription() = default;
    explicit MatchEndSubscription(std::function<void()> onEnd);
    MatchEndSubscription(const MatchEndSubscription&) = delete;
    MatchEndSubscription& operator=(const MatchEndSubscription&) = delete;
    MatchEndSubscription(MatchEndSubscription&& other) noexcept { *this = std::move(other); }
    MatchEndSubscription& operator=(MatchEndSubscription&& other) noexcept;
    ~MatchEndSubscription() { Reset(); }

    // Whether a match was running when it subscribed (and has not ended since).
    bool Active() const;
    void Reset();

private:
    void Subscribe(std::function<void()> onEnd);

    engine::Ref<GameManagerBase> match_;
    engine::Subscription complete_;
    engine::Subscription cancel_;
    std::function<void()> onEnd_;
};
