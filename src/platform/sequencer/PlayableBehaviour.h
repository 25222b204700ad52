#pragma once

namespace engine {

// What a clip makes for one playing of its sequence: a copy of the clip's values that the track's mixer
// reads every evaluated frame.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
};

}  // namespace engine
