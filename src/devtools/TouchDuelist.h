#pragma once
#include <cstdint>

#include "combat/input/TouchMovementType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace devtools {

class DuelReferee;

// Plays the left side of a duel the way a person with a mouse would, through the game's touch input
// only: it taps the enemy while the enemy stands, and hops away a moment after the enemy fires (or now
// and then) by a tap on the move area's upper or lower half (tap mode) or a swipe there (swipe mode). Every
// touch is an injected finger event, handled by the same input path as a real one, so a duel it wins is a
// duel won by touch.
class TouchDuelist : public engine::Component {
public:
    TouchDuelist() = default;
    TouchDuelist(DuelReferee& referee, TouchMovementType mode);

    void Tick() override;

private:
    void Finger(int type, float x, float y);
    void StartHop(bool up, float w, float h);

    int64_t threatAt_ = -1000;  // the frame the enemy last fired
    int64_t hopAt_ = -1000;     // the frame the last hop started
    int64_t hopEnds_ = -1;      // the frame its finger lifts
    bool hopUp_ = true;
    bool watching_ = false;
    engine::Ref<DuelReferee> referee_;
    TouchMovementType mode_ = TouchMovementType::Tap;
    int64_t frame_ = 0;
    bool down_ = false;
};

}  // namespace devtools
