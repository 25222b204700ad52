/*
 * Resamples, pans and sums the voices' layers into a stereo buffer, or only moves them on in time.
 * The public methods change voice state under mutex_; Render and Advance then take each playing
 * layer forward, with Step deciding whether it wraps or ends. Callers hold ids instead of
 * pointers, and Find matches index and generation, so a call with a stale id has no effect. The
 * private helpers take no lock themselves: mutex_ is not recursive, and the public method already
 * holds it.
 */
#include "platform/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoftwareMixer::VoiceId SoftwareMixer::CreateVoice() {
    std::lock_guard lock(mutex_);
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(voices_.size());
        voices_.emplace_back();
    }
    // Everything is reset but the generation, which DestroyVoice has already raised for a reused
    // slot, so ids of its former voice stay invalid.
    Voice& v = voices_[index];
    const uint32_t generation = v.generation;
    v = Voice{};
    v.generation = generation;
    v.alive = true;
    return {index, generation};
}

void SoftwareMixer::DestroyVoice(VoiceId id) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    *v = Voice{};
    // Taken from the id because the reset above put the slot's own generation back to 1. Zero
    // means no voice, so 4294967295 is followed by 1.
    v->generation = id.generation + 1 == 0 ? 1 : id.generation + 1;
    free_.push_back(id.index);
}

SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) {
    if (!id || id.index >= voices_.size()) return nullptr;
    Voice& v = voices_[id.index];
    return v.alive && v.generation == id.generation ? &v : nullptr;
}

const SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) const {
    return const_cast<SoftwareMixer*>(this)->Find(id);
}

void SoftwareMixer::SetClip(VoiceId id, AudioClipPtr clip) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->main.clip = std::move(clip);
        // The old position means nothing in the new clip. One-shots hold their own clips and go on
        // playing.
        v->main.playing = false;
        v->main.position = 0.0;
    }
}

void SoftwareMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void SoftwareMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
}

void SoftwareMixer::SetPan(VoiceId id, float pan) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->pan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
}

void SoftwareMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

void SoftwareMixer::SetGroup(VoiceId id, std::shared_ptr<const AudioMixerGroup> group) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->group = std::move(group);
}

void SoftwareMixer::Start(VoiceId id, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || !v->main.clip || v->main.clip->Frames() == 0) return;
    v->main.position = 0.0;
    v->main.playing = true;
    v->main.started = ++starts_;
    // Step settles an offset past the end: 5 s into a looping 2 s clip starts at 1 s, while a clip
    // that does not loop ends at once. Negative and NaN offsets become 0.
    Step(v->main, std::max(0.0, seconds) * v->main.clip->SampleRate(), v->loop);
}

void SoftwareMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    v->main.playing = false;
    v->main.position = 0.0;
    for (Layer& shot : v->shots)
        shot = Layer{};
}

void SoftwareMixer::PlayOneShot(VoiceId id, AudioClipPtr clip, float volumeScale) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || !clip || clip->Frames() == 0) return;
    // Takes the first idle layer. If there is none, slot ends up on the smallest start number:
    // with layers started as 9 to 16, number 9 is replaced.
    Layer* slot = &v->shots[0];
    for (Layer& shot : v->shots) {
        if (!shot.playing) {
            slot = &shot;
            break;
        }
        if (shot.started < slot->started) slot = &shot;
    }
    *slot = Layer{std::move(clip), 0.0, std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale),
                  ++starts_, true};
}

bool SoftwareMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && Sounding(*v);
}

bool SoftwareMixer::Sounding(const Voice& v) {
    return v.alive && (v.main.playing ||
                       std::any_of(v.shots.begin(), v.shots.end(), [](const Layer& l) { return l.playing; }));
}

double SoftwareMixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    if (!v || !v->main.clip) return 0.0;
    return v->main.position / v->main.clip->SampleRate();
}

void SoftwareMixer::SetPosition(VoiceId id, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || !v->main.clip || std::isnan(seconds)) return;
    // Step clears `playing` when the seek runs past the end, so the flag is raised for the call
    // and then combined with the former state. A stopped voice keeps the new position without
    // starting to sound, and a playing one that does not loop stops when sought past its end.
    const bool playing = v->main.playing;
    v->main.playing = true;
    v->main.position = 0.0;
    Step(v->main, std::max(0.0, seconds) * v->main.clip->SampleRate(), v->loop);
    v->main.playing = v->main.playing && playing;
}

// In a clip of 1000 frames, position 950 plus 120 wraps to 70 when looping; otherwise the layer
// stops and goes back to 0. Passing 0 frames only settles an end already reached.
bool SoftwareMixer::Step(Layer& layer, double frames, bool loop) {
    layer.position += frames;
    const auto length = static_cast<double>(layer.clip->Frames());
    if (layer.position >= length) {
        if (loop && length > 0) {
            layer.position = std::fmod(layer.position, length);
        } else {
            layer.playing = false;
            layer.position = 0.0;
        }
    }
    return layer.playing;
}

void SoftwareMixer::MixLayer(Layer& layer, const Voice& voice, float gain, bool loop, float* out, int frames,
                             int sampleRate) {
    const AudioClip& clip = *layer.clip;
    // Clip frames per output frame: a 22050 Hz clip rendered at 44100 Hz with pitch 2 gives 0.5 *
    // 2 = 1.
    const double step = static_cast<double>(clip.SampleRate()) / sampleRate * voice.pitch;
    // A silent layer still moves on, so turning the volume up later finds it where it would have
    // been. At zero pitch it stays in place and adds nothing.
    if (gain <= 0.0f || step <= 0.0) {
        Step(layer, step * frames, loop);
        return;
    }
    // Balance: the centre keeps both sides at full level, a side pan fades the other one out.
    const float left = gain * std::min(1.0f, 1.0f - voice.pan);
    // Pan 0.5 leaves the right side at the full gain and the left at half of it.
    const float right = gain * std::min(1.0f, 1.0f + voice.pan);
    const float* s = clip.Samples().data();
    const int64_t length = clip.Frames();
    const bool stereo = clip.Channels() == 2;
    for (int i = 0; i < frames; ++i) {
        auto i0 = static_cast<int64_t>(layer.position);
        // The previous step may have passed the end. A loop goes on from the wrapped position;
        // otherwise the layer adds nothing to the rest of the buffer.
        if (i0 >= length) {
            if (!Step(layer, 0.0, loop)) return;
            i0 = static_cast<int64_t>(layer.position);
        }
        const auto frac = static_cast<float>(layer.position - static_cast<double>(i0));
        int64_t i1 = i0 + 1;
        // The last frame blends into the first when looping and into itself otherwise, so no read
        // goes past the samples.
        if (i1 >= length) i1 = loop ? 0 : i0;
        if (stereo) {
            const float l = s[2 * i0] + (s[2 * i1] - s[2 * i0]) * frac;
            const float r = s[2 * i0 + 1] + (s[2 * i1 + 1] - s[2 * i0 + 1]) * frac;
            out[2 * i] += l * left;
            out[2 * i + 1] += r * right;
        } else {
            const float m = s[i0] + (s[i1] - s[i0]) * frac;
            out[2 * i] += m * left;
            out[2 * i + 1] += m * right;
        }
        layer.position += step;
    }
    // The loop tests for the end only before reading, so a layer that ran out on the last frame is
    // wrapped or stopped here.
    Step(layer, 0.0, loop);
}

void SoftwareMixer::Render(float* out, int frames, int sampleRate) {
    std::fill(out, out + 2 * static_cast<size_t>(std::max(0, frames)), 0.0f);
    if (frames <= 0 || sampleRate <= 0) return;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.alive) continue;
        // Worked out once per voice and call, so a group volume set meanwhile cannot change the
        // level partway through a voice's buffer.
        const float gain = v.volume * (v.group ? v.group->Gain() : 1.0f);
        if (v.main.playing) MixLayer(v.main, v, gain, v.loop, out, frames, sampleRate);
        for (Layer& shot : v.shots) {
            if (shot.playing) MixLayer(shot, v, gain * shot.scale, false, out, frames, sampleRate);
        }
    }
    // Clamped only after all voices are summed, so they can still cancel: 0.8 + 0.7 - 0.6 gives
    // 0.9, where clamping on the way would give 0.4.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SoftwareMixer::Advance(double seconds) {
    if (!(seconds > 0.0)) return;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.alive) continue;
        // The same pace as MixLayer: one second at pitch 2 moves a 44100 Hz clip on by 88200
        // frames.
        if (v.main.playing) Step(v.main, seconds * v.main.clip->SampleRate() * v.pitch, v.loop);
        for (Layer& shot : v.shots) {
            if (shot.playing) Step(shot, seconds * shot.clip->SampleRate() * v.pitch, false);
        }
    }
}

size_t SoftwareMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    // Slots are not removed from voices_, so the live ones are those not waiting in free_.
    return voices_.size() - free_.size();
}

size_t SoftwareMixer::PlayingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), Sounding));
}

}  // namespace engine
