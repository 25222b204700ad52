#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/sequencer/SequenceAsset.h"

namespace engine {

// Plays one sequence on its object in scaled game time: every frame while playing it advances the
// time, emits the signals of the markers it passed to the signal receivers on its object, and calls
// each track's mixer with the clips' weights. At the end (or on Stop) it stops and raises `stopped`.
// Setting the time jumps without emitting the markers jumped over; a marker at the time set is emitted
// when playing moves on from it.
class SequencePlayer : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<SequenceAsset> playableAsset;
    Event<SequencePlayer&> stopped;

    void SetBinding(const TrackAsset* track, TrackBinding binding);
    const TrackBinding* GetBinding(const TrackAsset* track) const;

    // From the start when stopped; a paused sequence goes on where it is.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    State GetState() const { return state_; }

    double GetTime() const { return time_; }
    void SetTime(double time);
    double Duration() const { return playableAsset ? playableAsset->Duration() : 0.0; }

    // Calls the mixers at the current time (done by the frame while playing).
    void Evaluate();

    void Tick() override;
    void OnRemoved() override;

private:
    struct TrackInstance {
        const TrackAsset* track = nullptr;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<std::unique_ptr<PlayableBehaviour>> behaviours;
        std::vector<MixInput> inputs;
    };
    void BuildGraph();
    void EmitMarkers(double from, double to, bool includeEnd);

    State state_ = State::Stopped;
    double time_ = 0.0;
    bool advance_ = false;  // false in the first frame of a play and after a jump: evaluate where it is
    std::vector<TrackInstance> graph_;
    std::vector<std::pair<const TrackAsset*, TrackBinding>> bindings_;
};

}  // namespace engine
