#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/SoftwareMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {

// A sound player on a scene object: one clip (looping or not) with its volume, pitch, stereo pan and
// output group, plus one-shot sounds layered over it. It stops when its object is deactivated.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip_; }
    // A new clip stops what plays.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0 .. 1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // 0 .. 3; 1 is the clip's own speed
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    float PanStereo() const { return pan_; }
    void SetPanStereo(float pan);  // -1 left .. 1 right
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    // Kept with the source's settings; the stand-in has no reverb zones for it to bypass.
    bool BypassReverbZones() const { return bypassReverbZones_; }
    void SetBypassReverbZones(bool bypass) { bypassReverbZones_ = bypass; }

    // Plays the clip from its start (again, when it plays already).
    void Play();
    // Plays after `seconds` of scaled game time; the source counts as playing while it waits.
    void PlayDelayed(float seconds);
    // Stops the clip, a delayed start and the one-shots.
    void Stop();
    // Plays the clip once over what the source plays, at the source's volume times `volumeScale`.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    bool IsPlaying() const;
    // Playback time of the clip in seconds; setting it seeks.
    float Time() const;
    void SetTime(float seconds);

    void OnDeactivated() override;

private:
    Routine StartLater(float seconds);
    bool CanPlay() const;

    SoftwareMixer::VoiceId voice_;
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float pan_ = 0.0f;
    bool loop_ = false;
    bool bypassReverbZones_ = false;
    std::shared_ptr<AudioMixerGroup> group_;
    RoutineHandle delayedStart_;
};

}  // namespace engine
