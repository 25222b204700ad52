/*
 * Looks sounds up by name and plays them as one-shots on a single source. Tick and PlayRandomSound
 * both pick from a list with the help of oldSoundID and end in PlayOnShotSound, Tick after a
 * random wait and PlayRandomSound at once.
 */
#include "app/audio/AudioUtility.h"

#include "app/Helper.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Utilities::Audio {

void AudioUtility::OnCreated() {
    if (!soundsToUse.empty()) AddSounds(soundsToUse);
}

// A sound whose name is already in the table replaces the earlier one.
void AudioUtility::AddSounds(const std::vector<Sound>& list) {
    for (const Sound& sound : list)
        sounds[sound.name] = sound;
}

void AudioUtility::Tick() {
    if (!randomLoop || waiting || soundsToUse.empty()) return;
    const int index = Helper::GetRandomNoReapiting(oldSoundID, 0, static_cast<int>(soundsToUse.size()));
    StartRoutine(PlayAfterTime(soundsToUse[static_cast<size_t>(index)].name,
                               engine::Random::Range(timeInterval.x, timeInterval.y)));
}

// The name is taken by value so that it outlives the wait, whatever happens to the list meanwhile.
engine::Routine AudioUtility::PlayAfterTime(std::string name, float seconds) {
    // Tick starts no further routine while this is set.
    waiting = true;
    co_await engine::WaitForSeconds(seconds);
    PlayOnShotSound(name);
    waiting = false;
}

void AudioUtility::PlayRandomSound() {
    // With a parent, the list and the last pick are the parent's, but the sound still comes from
    // this object's source.
    AudioUtility& table = parentToSync ? *parentToSync : *this;
    if (table.soundsToUse.empty()) return;
    const int index =
        Helper::GetRandomNoReapiting(table.oldSoundID, 0, static_cast<int>(table.soundsToUse.size()));
    PlayOnShotSound(table.soundsToUse[static_cast<size_t>(index)].name);
}

void AudioUtility::PlayOnShotSound(const std::string& name) {
    const auto& table = parentToSync ? parentToSync->sounds : sounds;
    auto it = table.find(name);
    if (it == table.end()) {
        engine::Log::Warning("No sound '" + name + "' on '" + Owner().Name() + "'");
        return;
    }
    if (!source) return;
    const Sound& sound = it->second;
    source->SetVolume(sound.volume);
    source->SetPitch(sound.pitch);
    // The one-shot is scaled by the volume once more, so the sound is heard at volume squared.
    source->PlayOneShot(sound.audio, sound.volume);
}

}  // namespace Utilities::Audio
