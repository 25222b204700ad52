/*
 * Sends a clip to the UI channel; without a clip or channel, CurrentSource stays unchanged.
 */
#include "app/audio/UIAudio.h"

#include "app/audio/AudioMngr.h"

void UIAudio::Play(const Utilities::Audio::ClipInfo& clip) {
    if (!clip.Clip()) return;
    using Utilities::Audio::AudioMngr;
    if (AudioMngr::Audio* ui = AudioMngr::TryPlayer(AudioMngr::Type::UI)) CurrentSource = ui->Play(clip);
}
