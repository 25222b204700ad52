#include "app/audio/AudioPlayer.h"

namespace Utilities::Audio {

void AudioPlayer::OnCreated() {
    if (playOnCreated) Play();
}

void AudioPlayer::Play() {
    currentSource_ = AudioMngr::Player(type).Play(clip);
    currentPlayId_ = currentSource_ ? currentSource_->playId : PlayId{};
}

void AudioPlayer::Stop() {
    if (!currentSource_) return;
    // At shutdown the manager may be gone already, and its sources with it.
    if (AudioMngr::Audio* channel = AudioMngr::TryPlayer(type))
        channel->FreeSource(currentSource_, currentPlayId_);
    currentSource_.reset();
}

void AudioPlayer::OnActivated() {
    if (disableAndEnableUpdate) Play();
}

void AudioPlayer::OnDeactivated() {
    if (disableAndEnableUpdate) Stop();
}

void AudioPlayer::OnRemoved() {
    Stop();
}

}  // namespace Utilities::Audio
