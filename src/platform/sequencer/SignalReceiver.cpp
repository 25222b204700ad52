/*
 * Pairs each signal asset with one event and raises that event when the signal arrives. Assets are
 * matched by address, so two with the same name stay distinct.
 */
#include "platform/sequencer/SignalReceiver.h"

namespace engine {

BoundEvent<>& SignalReceiver::GetReaction(const std::shared_ptr<const SignalAsset>& signal) {
    for (auto& [asset, reaction] : reactions_) {
        if (asset == signal) return *reaction;
    }
    // Each event has its own heap allocation, so references handed out earlier stay valid when the
    // vector grows.
    reactions_.emplace_back(signal, std::make_unique<BoundEvent<>>());
    return *reactions_.back().second;
}

bool SignalReceiver::HasReaction(const SignalAsset* signal) const {
    for (const auto& entry : reactions_) {
        if (entry.first.get() == signal) return true;
    }
    return false;
}

void SignalReceiver::OnNotify(const SignalAsset& signal) {
    // Found first, then raised: a reaction may add reactions.
    BoundEvent<>* found = nullptr;
    for (auto& [asset, reaction] : reactions_) {
        if (asset.get() == &signal) found = reaction.get();
    }
    if (found) found->Invoke();
}

}  // namespace engine
