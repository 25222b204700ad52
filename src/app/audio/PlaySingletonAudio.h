#pragma once
#include "app/audio/AudioPlayer.h"

namespace Utilities::Audio {

// An AudioPlayer of which only the first stays: kept across scenes, later ones remove themselves.
class PlaySingletonAudio : public AudioPlayer {
public:
    static PlaySingletonAudio* Instance() { return instance_.Get(); }
    void OnCreated() override;

private:
    static inline engine::Ref<PlaySingletonAudio> instance_;
};

}  // namespace Utilities::Audio
