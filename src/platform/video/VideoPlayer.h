#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/video/VideoClip.h"

namespace engine {

class AudioSource;

// Plays a video clip on the unscaled clock (a video in a paused menu still runs): the current frame as
// a picture for a video image to show, play, pause, stop, seeking by time or frame, looping, and the
// clip's sound track on an audio source of its own object that goes straight to the output, past the
// mixer's groups, at the direct audio volume.
class VideoPlayer : public Component {
public:
    bool isLooping = false;
    // The end-of-video notice: raised each time playback reaches the clip's end (a looping clip then
    // starts over, any other stays on its last frame and stops).
    Event<VideoPlayer&> loopPointReached;

    const VideoClipPtr& Clip() const { return clip_; }
    // A new clip (or none) stops what plays.
    void SetClip(VideoClipPtr clip);

    // Plays from where the playback is (from the start once it has reached the end).
    void Play();
    void Pause();
    // Stops and goes back to the start.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }

    // The frame shown, -1 without a clip.
    int64_t Frame() const;
    // Seeks to the frame, kept within the clip.
    void SetFrame(int64_t frame);
    uint64_t FrameCount() const { return clip_ ? clip_->FrameCount() : 0; }
    double Time() const { return time_; }
    // Seeks, kept within [0, Length].
    void SetTime(double seconds);
    double Length() const { return clip_ ? clip_->Length() : 0.0; }

    // The sound track's volume, 0 .. 1 (the clip has one track, 0).
    float GetDirectAudioVolume(int track) const;
    void SetDirectAudioVolume(int track, float volume);

    // The current frame as RGBA bytes (rows from the top), empty without a clip; the version changes
    // whenever the pixels do.
    const std::vector<uint8_t>& Picture() const { return picture_; }
    uint64_t PictureVersion() const { return pictureVersion_; }
    int PictureWidth() const { return clip_ ? clip_->Width() : 0; }
    int PictureHeight() const { return clip_ ? clip_->Height() : 0; }

    void Tick() override;
    void OnDeactivated() override;

private:
    void Seek(double seconds);
    void Repaint();
    void StartSound();
    void StopSound();

    VideoClipPtr clip_;
    double time_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    float volume_ = 1.0f;
    Ref<AudioSource> sound_;
    std::vector<uint8_t> picture_;
    static constexpr int64_t kNothingPainted = -2;  // not even the empty picture of no clip
    int64_t paintedFrame_ = kNothingPainted;
    uint64_t pictureVersion_ = 0;
};

}  // namespace engine
