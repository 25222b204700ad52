/*
 * Plays clips on channels that each own a fixed set of audio sources. OnCreated claims the single
 * instance and sets the channels up; Player and TryPlayer look one up. Play takes a record from
 * the free queue, stamps it with a new play id and starts its source, and FreeSource puts it back.
 * Plays that do not loop also leave a stop event, which Tick fires once its wait is over. Fades
 * and stop events carry the play id they were made for, so they leave a record alone once it was
 * freed or reused.
 */
#include "app/audio/AudioMngr.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "app/Helper.h"
#include "app/RoutineExecuter.h"
#include "app/SingleInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Utilities::Audio {

namespace {

constexpr double kTimeSlack = 1e-6;  // as the frame loop's own waits

// The source of a record while it still serves the play `playId`: a fade never touches a source that
// was freed and given to another play meanwhile.
engine::AudioSource* SourceOfPlay(const AudioSourceRecord& record, const PlayId& playId) {
    // A freed record has an empty id, so an empty `playId` is refused first; otherwise it would
    // match a source that is not playing.
    return record && !playId.IsEmpty() && record->playId == playId ? record->source.Get() : nullptr;
}

// The cross-fades' clock: `step` with the progress from 0 every frame until `duration` seconds of
// scaled time have passed, then `completion` once.
engine::Routine Fade(float duration, std::function<void(float)> step, std::function<void()> completion) {
    const double start = engine::Time::ScaledTimeAsDouble();
    const double end = start + duration;
    // Half a second into a 2 s fade the progress is 0.25. `step` is not called with 1, so
    // `completion` has to set the final state. A duration of 0 skips the loop, and with it the
    // division.
    while (engine::Time::ScaledTimeAsDouble() < end) {
        step(static_cast<float>((engine::Time::ScaledTimeAsDouble() - start) / duration));
        co_await engine::NextFrame();
    }
    completion();
}

}  // namespace

// ---- the free queue ------------------------------------------------------------------------------

void AudioMngr::Audio::FreeQueue::Reset(size_t capacity) {
    // A capacity of 0 works: Push and Pop both test the count before they take a remainder by the
    // ring's size.
    ring_.assign(capacity, nullptr);
    head_ = count_ = 0;
}

void AudioMngr::Audio::FreeQueue::Push(AudioSourceRecord record) {
    // In a full ring the next slot is the head again, so storing there would overwrite the record
    // that has waited longest.
    if (count_ == ring_.size()) {
        engine::Log::Error("An audio channel was given back more sources than its pool holds");
        return;
    }
    ring_[(head_ + count_) % ring_.size()] = std::move(record);
    ++count_;
}

AudioSourceRecord AudioMngr::Audio::FreeQueue::Pop() {
    if (count_ == 0) return nullptr;
    // Moving out empties the slot, so the ring keeps no hold on a record that is in use.
    AudioSourceRecord record = std::move(ring_[head_]);
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return record;
}

// ---- channel -------------------------------------------------------------------------------------

void AudioMngr::Audio::Setup(AudioMngr& owner) {
    mngr = &owner;
    // A repeated Setup starts over: the old source objects are destroyed and the tables that refer
    // to them emptied before new ones are made.
    for (auto& source : sources) {
        if (source) engine::Engine::Destroy(source->Owner());
    }
    sources.clear();
    AllSources.clear();
    inUse.clear();
    fades.clear();
    // A negative pool size counts as 0, which leaves a channel that cannot play.
    const size_t count = static_cast<size_t>(std::max(0, poolSize));
    available.Reset(count);
    inUse.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto* object = Helper::CreateChild(&owner.Owner(), fmt::format("_source_{}_{:02d}", name, i));
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetOutputAudioMixerGroup(group);
        source->SetBypassReverbZones(bypassReverbZone);
        sources.emplace_back(source);
    }
    for (auto& source : sources) {
        auto record = std::make_shared<AudioSourceInfo>();
        record->id = engine::Guid::NewGuid();
        record->source = source;
        available.Push(record);
        // Lets GetSource go from a source back to its record, whether that record is free or
        // playing.
        AllSources[source->InstanceId()] = record;
    }
}

AudioSourceRecord AudioMngr::Audio::Play(const ClipInfo& clip, OnStop onStop) {
    AudioSourceRecord record = available.Pop();
    // Only plays that do not loop are listed in `inUse`, oldest first. When loops hold all the
    // sources there is nothing to cut, and the caller gets null.
    if (!record && !inUse.empty()) {
        // Cut the oldest one-shot still playing to make room.
        if (AudioSourceRecord oldest = GetSource(inUse.front().Get())) FreeSource(oldest, oldest->playId);
        record = available.Pop();
    }
    if (!record) return nullptr;
    engine::AudioSource* source = record->source.Get();
    if (!source) return nullptr;

    // The new id comes before the stop event, which copies it. Fades and events left over from an
    // earlier play of this record no longer match.
    record->playId = PlayId::NewGuid();
    const engine::AudioClipPtr played = clip.Clip();
    source->SetVolume(clip.volume);
    source->SetPitch(clip.pitch);
    source->SetClip(played);
    source->SetLoop(clip.loop);
    record->currentClip = clip;
    // The stored copy gets the very clip handed to the source, so both agree on what is playing.
    record->currentClip->clip = played;
    const auto* onDemand = dynamic_cast<const ClipInfoOnDemand*>(&clip);
    // Set on every play, to null for clips that need no unloading, so FreeSource unloads only what
    // this play asked for.
    record->unloadOnFree = onDemand && onDemand->unloadWhenStop ? onDemand->SharedMemory() : nullptr;

    // A loop has no end to wait for: it gets no stop event, its `onStop` is not used, and it holds
    // its source until someone frees it.
    if (!clip.loop) {
        AddStopEvent(record, clip, std::move(onStop));
        inUse.emplace_back(source);
    }
    if (clip.delay != 0.0f) {
        source->PlayDelayed(clip.delay);
    } else {
        source->Play();
    }
    return record;
}

AudioSourceRecord AudioMngr::Audio::Play(const ClipInfoAsset& asset, OnStop onStop) {
    return Play(asset.clip, std::move(onStop));
}

void AudioMngr::Audio::FreeSource(const AudioSourceRecord& record, const PlayId& playId) {
    // A free record has nothing to free: freeing it again would queue it twice and let two plays
    // share one source.
    if (!record || !record->IsPlaying() || record->playId != playId) return;
    // The play's own state is cleared before the source is checked, so a record whose source was
    // destroyed still unloads its clip and loses its id, though it does not return to the queue.
    if (record->unloadOnFree) ClipInfoOnDemand::Unload(*record->unloadOnFree);
    record->unloadOnFree.reset();
    // `playId` may refer to this very field, as when Play cuts the oldest one-shot, so it must not
    // be read after this line.
    record->playId = {};
    record->currentClip.reset();
    engine::AudioSource* source = record->source.Get();
    if (!source) return;
    source->Stop();
    source->SetClip(nullptr);
    available.Push(record);
    auto it = std::find(inUse.begin(), inUse.end(), source);
    // Looping plays are not listed in `inUse`, so finding nothing is normal.
    if (it != inUse.end()) inUse.erase(it);
}

void AudioMngr::Audio::FreeWithFade(const AudioSourceRecord& record, const PlayId& playId, float duration) {
    // The fade runs as a routine of the manager; with no manager nothing starts and the play goes
    // on.
    if (AudioMngr* host = AudioMngr::Instance()) host->StartRoutine(FadeAndFree(record, playId, duration));
}

engine::Routine AudioMngr::Audio::FadeAndFree(AudioSourceRecord record, PlayId playId, float duration) {
    engine::AudioSource* source = SourceOfPlay(record, playId);
    if (!source) co_return;
    const float startVolume = source->Volume();
    float t = 0.0f;
    while (t < 1.0f) {
        // With a 2 s duration and a 0.5 s frame, `t` grows by 0.25 and the volume falls to three
        // quarters of the start in the first pass. A duration of 0 or less goes to silence at
        // once, without dividing.
        t = duration > 0.0f ? std::min(1.0f, t + engine::Time::DeltaTime() / duration) : 1.0f;
        source->SetVolume(std::lerp(startVolume, 0.0f, t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
        // Looked up again after each frame, because the record may have been freed or given to
        // another play during the wait.
        source = SourceOfPlay(record, playId);
        if (!source || !mngr) co_return;  // freed by someone else meanwhile
    }
    FreeSource(record, playId);
}

void AudioMngr::Audio::LoadAndPlay(const ClipInfoOnDemand& clip,
                                   std::function<void(const AudioSourceRecord&)> callback, OnStop onStop) {
    if (!mngr) return;
    engine::Ref<AudioMngr> owner = mngr;
    // The load runs on RoutineExecuter's host, so it can outlast this manager. The lambda holds a
    // bare `this`, a channel of the manager, and therefore tests `owner` before it touches any
    // member.
    auto played = [this, owner, callback = std::move(callback),
                   onStop = std::move(onStop)](ClipInfoOnDemand& loaded) {
        if (!owner) return;  // the manager went while the clip loaded
        // A clip that failed to load gives a null record, and the callback is still told.
        AudioSourceRecord record = loaded.Clip() ? Play(loaded, onStop) : nullptr;
        if (callback) callback(record);
    };
    RoutineExecuter::Execute(clip.LoadToMemory(std::move(played)));
}

AudioSourceRecord AudioMngr::Audio::Blend(const AudioSourceRecord& from, const ClipInfo& to, float duration,
                                          bool keepOldTime) {
    // Starts the new clip at full volume first; if there is no manager to run the fade, it is
    // returned playing that way.
    AudioSourceRecord destination = Play(to);
    AudioMngr* host = AudioMngr::Instance();
    if (!destination || !host) return destination;
    engine::AudioSource* toSource = destination->source.Get();
    const PlayId toPlay = destination->playId;
    const PlayId fromPlay = from ? from->playId : PlayId{};
    engine::AudioSource* fromSource = SourceOfPlay(from, fromPlay);
    if (keepOldTime && fromSource && to.Clip() && to.Clip()->Length() > 0.0f) {
        const float length = to.Clip()->Length();
        // A position past the new clip's end wraps round: 65 s into the old clip with a 60 s new
        // one starts at 5 s.
        toSource->SetTime(Helper::FullCircular(fromSource->Time(), length));
    }
    toSource->SetVolume(0.0f);
    const float fromVolume = fromSource ? fromSource->Volume() : 0.0f;
    const float toVolume = to.volume;
    const uint64_t key = toSource->InstanceId();

    // Square roots keep the summed power level: at p = 0.25 the factors are 0.5 and about 0.87,
    // whose squares add up to 1. A linear fade would dip in the middle.
    auto step = [from, fromPlay, destination, toPlay, fromVolume, toVolume](float p) {
        if (auto* s = SourceOfPlay(destination, toPlay)) s->SetVolume(std::sqrt(p) * toVolume);
        if (auto* s = SourceOfPlay(from, fromPlay)) s->SetVolume(std::sqrt(1.0f - p) * fromVolume);
    };
    engine::Ref<AudioMngr> owner = mngr;
    // Sets the exact end volumes, which the last step falls short of, then frees the old play.
    // `owner` is tested before the channel's members are used.
    auto completion = [this, owner, from, fromPlay, destination, toPlay, toVolume, key] {
        if (auto* s = SourceOfPlay(destination, toPlay)) s->SetVolume(toVolume);
        if (auto* s = SourceOfPlay(from, fromPlay)) s->SetVolume(0.0f);
        if (!owner) return;
        FreeSource(from, fromPlay);
        fades.erase(key);
    };
    // Filed under the source that fades in, so a later Blend away from it can find this fade. It
    // goes in before the routine starts because the completion erases it.
    fades[key] = FadeInfo{engine::Guid::NewGuid(), fromSource, toSource, {}};

    // `from` still fading in from an earlier cross-fade: that one ends here, and what it faded out
    // fades out on its own.
    if (fromSource) {
        // Say A to B is still running when B to C begins: that routine stops, A fades out alone
        // from its present volume, and B fades from the level it had reached. Otherwise two fades
        // would set B's volume.
        auto earlier = fades.find(fromSource->InstanceId());
        if (earlier != fades.end()) {
            host->StopRoutine(earlier->second.routine);
            if (AudioSourceRecord old = GetSource(earlier->second.from.Get())) {
                host->StartRoutine(FadeOutAndFree(old, old->playId, duration));
            }
            fades.erase(earlier);
        }
    }
    engine::RoutineHandle routine = host->StartRoutine(Fade(duration, step, completion));
    // If the fade completes inside StartRoutine, its entry is already erased; searching again
    // avoids bringing it back.
    if (auto it = fades.find(key); it != fades.end()) it->second.routine = routine;
    return destination;
}

engine::Routine AudioMngr::Audio::FadeOutAndFree(AudioSourceRecord record, PlayId playId, float duration) {
    engine::AudioSource* source = SourceOfPlay(record, playId);
    if (!source) co_return;
    const float startVolume = source->Volume();
    engine::Ref<AudioMngr> owner = mngr;
    // The same square-root curve as in Blend, so a source taken out of a cross-fade keeps fading
    // in the same manner, from the volume it has now.
    co_await Fade(
        duration,
        [record, playId, startVolume](float p) {
            if (auto* s = SourceOfPlay(record, playId)) s->SetVolume(std::sqrt(1.0f - p) * startVolume);
        },
        [this, owner, record, playId] {
            if (owner) FreeSource(record, playId);
        });
}

void AudioMngr::Audio::PlayOneShot(const engine::AudioClipPtr& clip, float volumeScale) {
    // Goes through the first source, whether or not it is playing. No record, play id or stop
    // event is made, so the sound cannot be faded or freed through the channel.
    if (!sources.empty() && sources.front()) sources.front()->PlayOneShot(clip, volumeScale);
}

AudioSourceRecord AudioMngr::Audio::GetSource(const engine::AudioSource* source) const {
    if (!source) return nullptr;
    auto it = AllSources.find(source->InstanceId());
    return it != AllSources.end() ? it->second : nullptr;
}

void AudioMngr::Audio::AddStopEvent(const AudioSourceRecord& record, const ClipInfo& clip, OnStop action) {
    if (!mngr || !record) return;
    StopEvent event;
    event.start = engine::Time::ScaledTimeAsDouble();
    // The start frame is kept beside the time so that Tick can hold the event back until a later
    // frame, even with a wait of 0.
    event.startFrame = engine::Time::FrameCount();
    event.wait = clip.StopWait().amount;
    event.record = record;
    event.playId = record->playId;
    event.action = std::move(action);
    event.channel = this;
    mngr->StartStopEvent(std::move(event));
}

// ---- manager -------------------------------------------------------------------------------------

AudioMngr::Audio& AudioMngr::Player(Type type) {
    AudioMngr* manager = Instance();
    // Throws where TryPlayer returns null, so callers that can do without sound should use
    // TryPlayer.
    if (!manager) throw std::logic_error("No audio manager: the sound channels are not set up");
    auto it = manager->Dict.find(type);
    if (it == manager->Dict.end()) {
        throw std::logic_error(
            fmt::format("The audio manager has no channel of type {}", static_cast<int>(type)));
    }
    return *it->second;
}

AudioMngr::Audio* AudioMngr::TryPlayer(Type type) {
    AudioMngr* manager = Instance();
    if (!manager) return nullptr;
    auto it = manager->Dict.find(type);
    return it != manager->Dict.end() ? it->second : nullptr;
}

float AudioMngr::FloatToDB(float value) {
    // log10 of 0 is minus infinity; a slider stops at 0.0001, so that is the floor.
    if (!(value > kQuietestVolume)) value = kQuietestVolume;
    // A value of 0.1 gives 0 dB, 1 gives 20 dB and 0.01 gives -20 dB.
    return 20.0f * (std::log10(value) + 1.0f);
}

void AudioMngr::OnCreated() {
    // A later duplicate stops here, before it makes sources or fills its channel table, and its
    // whole object is removed.
    if (!ClaimSingleInstance(instance_, *this, DuplicateRemoves::Object)) return;
    size_t pool = 0;
    for (Audio& channel : sources) {
        channel.Setup(*this);
        if (Dict.count(channel.type)) {
            engine::Log::Warning(
                fmt::format("The audio manager has two channels of type {}", static_cast<int>(channel.type)));
        }
        // The table and the stop events keep pointers to the channels, so these must stay where
        // they are in memory from here on. Of two channels with one type, the later one is found.
        Dict[channel.type] = &channel;
        pool += channel.sources.size();
    }
    // A stop event a play, and a second one now and then (single players): room for twice the pool.
    stopEvents_.reserve(2 * pool);
    firing_.reserve(2 * pool);
    if (!Owner().Parent()) engine::Engine::KeepAcrossScenes(Owner());
}

void AudioMngr::StartStopEvent(StopEvent event) {
    stopEvents_.push_back(std::move(event));
}

void AudioMngr::Tick() {
    if (stopEvents_.empty()) return;
    const double now = engine::Time::ScaledTimeAsDouble();
    const int64_t frame = engine::Time::FrameCount();
    // An event waits at least until the frame after its start. The slack absorbs rounding: a wait
    // of 0.5 s is over at 0.4999995 s.
    auto due = [&](const StopEvent& e) {
        return frame > e.startFrame && now - e.start + kTimeSlack >= e.wait;
    };
    // Due events move to firing_ in order; both lists keep their capacity, so this allocates nothing.
    size_t kept = 0;
    for (size_t i = 0; i < stopEvents_.size(); ++i) {
        if (due(stopEvents_[i])) {
            firing_.push_back(std::move(stopEvents_[i]));
        } else {
            // Closes the gaps in order: with A, B, C and only B due, C moves to slot 1 and the
            // erase below drops the tail. The test avoids moving an event onto itself.
            if (kept != i) stopEvents_[kept] = std::move(stopEvents_[i]);
            ++kept;
        }
    }
    stopEvents_.erase(stopEvents_.begin() + static_cast<std::ptrdiff_t>(kept), stopEvents_.end());
    // Actions may play again: their stop events go to stopEvents_, never to the list being fired.
    for (StopEvent& e : firing_) {
        // The action comes before the freeing, so for a play still going it sees the record with
        // its clip and id. If the action or anyone else freed the record or reused it, FreeSource
        // finds another id and does nothing.
        if (e.action) e.action(e.record);
        e.channel->FreeSource(e.record, e.playId);
    }
    firing_.clear();
}

void AudioMngr::OnDeactivated() {
    // Like routines, the stop events end when their host goes out of play.
    stopEvents_.clear();
}

void AudioMngr::OnRemoved() {
    stopEvents_.clear();
    // Ends the fades running on this manager, since they hold pointers to its channels.
    StopAllRoutines();
}

}  // namespace Utilities::Audio
