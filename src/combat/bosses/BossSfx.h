#pragma once
#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfo.h"

// The sounds of the boss levels, all on the SFX channel: one-shots, and loops that start silent and
// ease toward a volume (the acid of the water, the speed-up of the train).
namespace BossSfx {

// Plays the clip once; nothing without a clip or an audio manager.
void Play(const Utilities::Audio::ClipInfo& clip);
// Starts the clip at volume 0 and hands out its source (none without a clip or manager).
Utilities::Audio::AudioSourceRecord StartSilent(const Utilities::Audio::ClipInfo& clip);
// Moves the source's volume toward the target by the factor 5 x frame time.
void EaseVolume(const Utilities::Audio::AudioSourceRecord& source, float target);
// Frees the source and forgets it.
void Free(Utilities::Audio::AudioSourceRecord& source);

}  // namespace BossSfx
