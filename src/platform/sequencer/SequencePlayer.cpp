/*
 * Plays a sequence through a graph built by Play: for each track a mixer, its clips' behaviours
 * and their inputs. Tick moves the time, emits the markers passed and then lets Evaluate hand the
 * weights to the mixers, so reactions to signals come before the frame is mixed. The graph points
 * to the asset's tracks, which must stay alive with their clips unchanged until it is cleared.
 */
#include "platform/sequencer/SequencePlayer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/sequencer/SignalReceiver.h"

namespace engine {

void SequencePlayer::SetBinding(const TrackAsset* track, TrackBinding binding) {
    for (auto& [t, b] : bindings_) {
        if (t == track) {
            b = std::move(binding);
            return;
        }
    }
    bindings_.emplace_back(track, std::move(binding));
}

const TrackBinding* SequencePlayer::GetBinding(const TrackAsset* track) const {
    for (const auto& [t, b] : bindings_) {
        if (t == track) return &b;
    }
    return nullptr;
}

void SequencePlayer::BuildGraph() {
    graph_.clear();
    if (!playableAsset) return;
    for (const auto& track : playableAsset->tracks) {
        TrackInstance instance;
        instance.track = track.get();
        instance.mixer = track->CreateMixer();
        // A clip without an asset keeps an empty place, so one index fits clips, behaviours and
        // inputs. Mixers must expect a null behaviour.
        for (const TimelineClip& clip : track->clips)
            instance.behaviours.push_back(clip.asset ? clip.asset->CreatePlayable() : nullptr);
        instance.inputs.resize(track->clips.size());
        graph_.push_back(std::move(instance));
    }
}

void SequencePlayer::Play() {
    if (state_ == State::Paused) {
        Resume();
        return;
    }
    if (state_ == State::Playing) return;
    BuildGraph();
    time_ = 0.0;
    advance_ = false;
    state_ = State::Playing;
}

void SequencePlayer::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void SequencePlayer::Resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void SequencePlayer::Stop() {
    if (state_ == State::Stopped) return;
    // State and graph are settled before the event, so a listener may call Play at once without
    // losing its new graph.
    state_ = State::Stopped;
    graph_.clear();
    stopped.Invoke(*this);
}

void SequencePlayer::SetTime(double time) {
    time_ = time < 0.0 ? 0.0 : time;
    advance_ = false;
}

void SequencePlayer::Evaluate() {
    static const TrackBinding none;
    for (TrackInstance& instance : graph_) {
        for (size_t i = 0; i < instance.inputs.size(); ++i) {
            instance.inputs[i].behaviour = instance.behaviours[i].get();
            instance.inputs[i].weight = instance.track->clips[i].WeightAt(time_);
        }
        const TrackBinding* bound = GetBinding(instance.track);
        if (instance.mixer) instance.mixer->MixFrame(instance.inputs, bound ? *bound : none);
    }
}

void SequencePlayer::EmitMarkers(double from, double to, bool includeEnd) {
    if (!playableAsset) return;
    // Collected first: a reaction may pause, jump or stop the player, or change the asset.
    std::vector<const SignalAsset*> due;
    for (const Marker& marker : playableAsset->markers) {
        // The start counts and the end does not: a step from 1.0 to 1.5 leaves a marker at 1.5 to
        // the next step. The last step has no next one and takes its end too.
        const bool inside =
            marker.time >= from && (marker.time < to || (includeEnd && marker.time == to && from < to));
        if (inside && marker.signal) due.push_back(marker.signal.get());
    }
    for (const SignalAsset* signal : due) {
        for (SignalReceiver* receiver : Owner().GetComponents<SignalReceiver>())
            receiver->OnNotify(*signal);
    }
}

void SequencePlayer::Tick() {
    if (state_ != State::Playing) return;
    const double duration = Duration();
    if (advance_) {
        const double from = time_;
        time_ += Time::DeltaTime();
        const bool ended = time_ >= duration;
        if (ended) time_ = duration;
        EmitMarkers(from, time_, ended);
        if (state_ == State::Stopped) return;
        // A reaction may have set the time, so the mixers get the time as it is now, and a jump
        // back from the end keeps the sequence playing.
        Evaluate();
        // A marker's reaction may have paused it at the end: it stops once resumed.
        if (ended && state_ == State::Playing && time_ >= duration) Stop();
        return;
    }
    advance_ = true;
    Evaluate();
    // A sequence of length 0 is mixed once and stops in its first frame.
    if (time_ >= duration) Stop();
}

void SequencePlayer::OnRemoved() {
    graph_.clear();
}

}  // namespace engine
