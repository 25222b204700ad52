#pragma once
#include <vector>

#include "ui/UIAnimatorMixer.h"

// The cut-scene sequencer's pieces for an animator: a clip asks for the animator shown or hidden while it
// plays; the track, bound to one animator, mixes its clips.
struct UIAnimatorBehaviour {
    bool show = false;
};

struct UIAnimatorClip {
    bool show = false;
    UIAnimatorBehaviour CreateBehaviour() const { return {show}; }
};

class UIAnimatorTrack {
public:
    std::vector<UIAnimatorClip> clips;

    UIAnimatorMixer CreateTrackMixer() const { return UIAnimatorMixer(); }
};
