/*
 * Runs a clock through a clip and derives both the picture and the sound position from it. Frame
 * turns time_ into an index, and Repaint paints only when that index differs from the painted one.
 * Tick advances the clock while playing; the other controls move it through Seek and start or stop
 * the sound to match.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

void VideoPlayer::SetClip(VideoClipPtr clip) {
    if (clip == clip_) return;
    // Stopping comes before the swap, so the clock is already at 0 when the new clip arrives.
    Stop();
    clip_ = std::move(clip);
    if (AudioSource* s = sound_.Get()) s->SetClip(clip_ ? clip_->Sound() : nullptr);
    // Both clips may stand at frame 0; without forgetting the painted frame, Repaint would keep
    // the old clip's picture.
    paintedFrame_ = kNothingPainted;
    Repaint();
}

void VideoPlayer::Play() {
    if (!clip_) return;
    // A clip that has played to its end starts over, while a paused one goes on from where it was.
    if (time_ >= Length()) Seek(0.0);
    playing_ = true;
    paused_ = false;
    StartSound();
}

void VideoPlayer::Pause() {
    if (!clip_) return;
    playing_ = false;
    paused_ = true;
    StopSound();
}

void VideoPlayer::Stop() {
    playing_ = paused_ = false;
    StopSound();
    Seek(0.0);
}

int64_t VideoPlayer::Frame() const {
    if (!clip_) return -1;
    // SetFrame stores frame / rate, and multiplying back can land just under the whole number; the
    // small addition keeps floor from showing the frame before.
    const auto frame = static_cast<int64_t>(std::floor(time_ * clip_->FrameRate() + 1e-9));
    // With 10 frames at 5 per second, the end time 2.0 gives index 10, which is held at the last
    // frame, 9.
    return std::clamp<int64_t>(frame, 0, static_cast<int64_t>(clip_->FrameCount()) - 1);
}

void VideoPlayer::SetFrame(int64_t frame) {
    if (!clip_) return;
    frame = std::clamp<int64_t>(frame, 0, static_cast<int64_t>(clip_->FrameCount()) - 1);
    SetTime(static_cast<double>(frame) / clip_->FrameRate());
}

void VideoPlayer::SetTime(double seconds) {
    if (!clip_) return;
    Seek(seconds);
    if (AudioSource* s = sound_.Get(); s && playing_) s->SetTime(static_cast<float>(time_));
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
    return track == 0 ? volume_ : 0.0f;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    if (track != 0) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSource* s = sound_.Get()) s->SetVolume(volume_);
}

void VideoPlayer::Tick() {
    if (!playing_ || !clip_) return;
    const double length = Length();
    time_ += Time::UnscaledDeltaTime();
    if (time_ >= length) {
        if (isLooping) {
            // The overshoot is carried over: 2.1 seconds into a 2-second clip goes on at 0.1, even
            // if a long tick skipped several rounds.
            time_ = std::fmod(time_, length);
            StartSound();
        } else {
            time_ = length;
            playing_ = false;
            StopSound();
        }
        Repaint();
        // Raised last, once clock, sound and picture are settled, so a handler may seek, stop or
        // swap the clip.
        loopPointReached.Invoke(*this);
        return;
    }
    Repaint();
}

void VideoPlayer::OnDeactivated() {
    if (playing_) Pause();
}

void VideoPlayer::Seek(double seconds) {
    time_ = std::clamp(seconds, 0.0, Length());
    Repaint();
}

void VideoPlayer::Repaint() {
    const int64_t frame = Frame();
    if (frame == paintedFrame_) return;
    paintedFrame_ = frame;
    if (frame < 0) {
        picture_.clear();
    } else {
        clip_->Paint(static_cast<uint64_t>(frame), picture_);
    }
    // VideoImage passes this number to the renderer along with the pixels.
    ++pictureVersion_;
}

void VideoPlayer::StartSound() {
    if (!clip_ || !clip_->Sound()) return;
    // The audio source is found or added the first time a clip with sound plays, then reused.
    if (!sound_) {
        AudioSource* s = Owner().GetComponent<AudioSource>();
        if (!s) s = Owner().AddComponent<AudioSource>();
        sound_ = s;
    }
    AudioSource& s = *sound_;
    // No mixer group: the video's sound is heard while the game's own audio is silenced.
    s.SetOutputAudioMixerGroup(nullptr);
    if (s.Clip() != clip_->Sound()) s.SetClip(clip_->Sound());
    s.SetVolume(volume_);
    s.Play();
    // Set after Play, so the sound takes up at the clock's time when resuming or looping.
    s.SetTime(static_cast<float>(time_));
}

void VideoPlayer::StopSound() {
    if (AudioSource* s = sound_.Get()) s->Stop();
}

}  // namespace engine
