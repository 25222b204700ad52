#pragma once
#include <memory>

#include "platform/sequencer/PlayableBehaviour.h"

namespace engine {

// The editor data of one clip. Each playing of the sequence makes its own behaviour from it, so the
// asset itself is never changed by playing.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable() const = 0;
};

}  // namespace engine
