/*
 * Forwards a source's settings and playback calls to one mixer voice, created with the source and
 * destroyed with it. Settings are limited and cached here before they are sent on, so their
 * getters need no mixer, while the playback time is read from the voice. The mixer is reached
 * through AudioSystem::Mixer(), which lets the output catch up first, so a change applies to
 * up-to-date voices. A delayed start is a routine that Play, Stop, SetClip and another PlayDelayed
 * cancel.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

AudioSource::AudioSource() : voice_(AudioSystem::Mixer().CreateVoice()) {}

AudioSource::~AudioSource() {
    AudioSystem::Mixer().DestroyVoice(voice_);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (delayedStart_) StopRoutine(delayedStart_);
    clip_ = std::move(clip);
    AudioSystem::Mixer().SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::Mixer().SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, SoftwareMixer::kMaxPitch);
    AudioSystem::Mixer().SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    AudioSystem::Mixer().SetLoop(voice_, loop_);
}

void AudioSource::SetPanStereo(float pan) {
    pan_ = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    AudioSystem::Mixer().SetPan(voice_, pan_);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    group_ = std::move(group);
    AudioSystem::Mixer().SetGroup(voice_, group_);
}

bool AudioSource::CanPlay() const {
    if (Enabled() && Owner().ActiveInHierarchy()) return true;
    Log::Warning("An audio source on the inactive object '" + Owner().Name() + "' cannot play");
    return false;
}

void AudioSource::Play() {
    // Cancelled before the check, so even a refused Play drops a pending start.
    if (delayedStart_) StopRoutine(delayedStart_);
    if (!CanPlay()) return;
    AudioSystem::Mixer().Start(voice_);
}

void AudioSource::PlayDelayed(float seconds) {
    // Written as a negation so that NaN, like zero and negative delays, plays at once.
    if (!(seconds > 0.0f)) {
        Play();
        return;
    }
    if (delayedStart_) StopRoutine(delayedStart_);
    if (!CanPlay()) return;
    // Silences the clip and the one-shots, so nothing from before is heard during the wait.
    AudioSystem::Mixer().Stop(voice_);
    delayedStart_ = StartRoutine(StartLater(seconds));
}

Routine AudioSource::StartLater(float seconds) {
    co_await WaitForSeconds(seconds);
    AudioSystem::Mixer().Start(voice_);
}

void AudioSource::Stop() {
    if (delayedStart_) StopRoutine(delayedStart_);
    AudioSystem::Mixer().Stop(voice_);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    // A null clip returns before CanPlay and so logs no warning.
    if (!clip || !CanPlay()) return;
    AudioSystem::Mixer().PlayOneShot(voice_, std::move(clip), volumeScale);
}

bool AudioSource::IsPlaying() const {
    return static_cast<bool>(delayedStart_) || AudioSystem::Mixer().IsPlaying(voice_);
}

float AudioSource::Time() const {
    return static_cast<float>(AudioSystem::Mixer().Position(voice_));
}

void AudioSource::SetTime(float seconds) {
    AudioSystem::Mixer().SetPosition(voice_, seconds);
}

void AudioSource::OnDeactivated() {
    Stop();
}

}  // namespace engine
