/*
 * Plays boss sounds through the SFX channel, looked up at each start and release, and skips the
 * sound when there is none. The record from StartSilent is a loop's handle for EaseVolume and
 * Free.
 */
#include "combat/bosses/BossSfx.h"

#include <algorithm>

#include "app/audio/AudioMngr.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace BossSfx {

using Utilities::Audio::AudioMngr;

void Play(const Utilities::Audio::ClipInfo& clip) {
    if (!clip.clip) return;
    if (AudioMngr::Audio* effects = AudioMngr::TryPlayer(AudioMngr::Type::SFX)) effects->Play(clip);
}

Utilities::Audio::AudioSourceRecord StartSilent(const Utilities::Audio::ClipInfo& clip) {
    if (!clip.clip) return nullptr;
    AudioMngr::Audio* effects = AudioMngr::TryPlayer(AudioMngr::Type::SFX);
    if (!effects) return nullptr;
    // A copy, so the caller's clip keeps its own volume.
    Utilities::Audio::ClipInfo silent = clip;
    silent.volume = 0.0f;
    return effects->Play(silent);
}

void EaseVolume(const Utilities::Audio::AudioSourceRecord& source, float target) {
    if (!source || !source->source) return;
    engine::AudioSource& s = *source->source;
    // At 0.02 seconds a frame the step is 0.1: from 0 toward 1 the volume goes to 0.1, then 0.19.
    // The clamp makes a frame over 0.2 seconds land on the target instead of past it.
    const float step = std::clamp(5.0f * engine::Time::DeltaTime(), 0.0f, 1.0f);
    s.SetVolume(s.Volume() + (target - s.Volume()) * step);
}

void Free(Utilities::Audio::AudioSourceRecord& source) {
    if (!source) return;
    if (AudioMngr::Audio* effects = AudioMngr::TryPlayer(AudioMngr::Type::SFX))
        effects->FreeSource(source, source->playId);
    source.reset();
}

}  // namespace BossSfx
