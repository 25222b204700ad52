#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/sequencer/SignalAsset.h"

namespace engine {

// Turns the signals a sequence player on the same object emits into editor-bound reactions, one per
// signal asset. A signal without a reaction is ignored.
class SignalReceiver : public Component {
public:
    // The reaction to `signal`, made empty on first use.
    BoundEvent<>& GetReaction(const std::shared_ptr<const SignalAsset>& signal);
    bool HasReaction(const SignalAsset* signal) const;
    void OnNotify(const SignalAsset& signal);

private:
    std::vector<std::pair<std::shared_ptr<const SignalAsset>, std::unique_ptr<BoundEvent<>>>> reactions_;
};

}  // namespace engine
