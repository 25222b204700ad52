/*
 * Starts a sound only when the last one is no longer playing; its stop event clears the kept
 * record if this component still exists.
 */
#include "app/audio/AudioPlayerSingle.h"

namespace Utilities::Audio {

void AudioPlayerSingle::Play() {
    if (currentSource_ && currentSource_->source && currentSource_->source->IsPlaying()) return;
    AudioPlayer::Play();
    if (!currentSource_) return;
    engine::Ref<AudioPlayerSingle> self = this;
    AudioMngr::Player(type).AddStopEvent(currentSource_, clip, [self](const AudioSourceRecord&) {
        if (self) self->currentSource_.reset();
    });
}

}  // namespace Utilities::Audio
