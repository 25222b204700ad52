#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfo.h"
#include "app/audio/ClipInfoAsset.h"
#include "app/audio/ClipInfoOnDemand.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Utilities::Audio {

// The one audio manager of a run: four channels, each a fixed pool of sources routed to its mixer
// group. A one-shot frees its source by itself when its time is up; a loop keeps it until its owner
// frees it. A full channel cuts its oldest one-shot, never a loop.
class AudioMngr : public engine::Component {
public:
    enum class Type { Music = 0, SFX = 1, UI = 2, Ambience = 3 };
    using OnStop = std::function<void(const AudioSourceRecord&)>;

    // One channel: editor data (name, type, pool size, group) and its pool.
    class Audio {
    public:
        struct FadeInfo {
            engine::Guid id;
            engine::Ref<engine::AudioSource> from;
            engine::Ref<engine::AudioSource> to;
            engine::RoutineHandle routine;
        };

        // The free records, first in first out; never holds more than the pool.
        class FreeQueue {
        public:
            void Reset(size_t capacity);
            void Push(AudioSourceRecord record);
            AudioSourceRecord Pop();
            size_t Count() const { return count_; }

        private:
            std::vector<AudioSourceRecord> ring_;
            size_t head_ = 0;
            size_t count_ = 0;
        };

        std::string name;
        Type type = Type::SFX;
        int poolSize = 10;
        bool bypassReverbZone = false;
        std::shared_ptr<engine::AudioMixerGroup> group;

        std::vector<engine::Ref<engine::AudioSource>> sources;
        std::unordered_map<uint64_t, AudioSourceRecord> AllSources;  // by the source's instance id
        FreeQueue available;
        std::vector<engine::Ref<engine::AudioSource>> inUse;  // one-shots playing, oldest first
        engine::Ref<AudioMngr> mngr;
        std::unordered_map<uint64_t, FadeInfo> fades;  // by the instance id of the source faded in

        // Plays on a pooled source; none when every source holds a loop. `onStop` is called with the
        // record when a one-shot's time is up, also when it was cut before.
        AudioSourceRecord Play(const ClipInfo& clip, OnStop onStop = {});
        AudioSourceRecord Play(const ClipInfoAsset& asset, OnStop onStop = {});
        // Frees the source when it still serves the play `playId`.
        void FreeSource(const AudioSourceRecord& record, const PlayId& playId);
        // Fades the play out over `duration` seconds of scaled time, then frees it.
        void FreeWithFade(const AudioSourceRecord& record, const PlayId& playId, float duration = 1.0f);
        // Loads the clip, then plays it and hands the record (or none) to `callback`.
        void LoadAndPlay(const ClipInfoOnDemand& clip, std::function<void(const AudioSourceRecord&)> callback,
                         OnStop onStop = {});
        // Cross-fades (equal power) from a playing source to a new play of `to`; none when the channel
        // gives no source, and then `from` plays on untouched.
        AudioSourceRecord Blend(const AudioSourceRecord& from, const ClipInfo& to, float duration = 1.0f,
                                bool keepOldTime = false);
        // Plays the clip once on the first source over what it plays, outside the pool's bookkeeping.
        void PlayOneShot(const engine::AudioClipPtr& clip, float volumeScale);
        // The record of one of this channel's sources; none for a stranger.
        AudioSourceRecord GetSource(const engine::AudioSource* source) const;
        // Calls `action` with the record when the current play's time is up, then frees that play.
        void AddStopEvent(const AudioSourceRecord& record, const ClipInfo& clip, OnStop action);

    private:
        friend class AudioMngr;
        void Setup(AudioMngr& owner);
        engine::Routine FadeAndFree(AudioSourceRecord record, PlayId playId, float duration);
        engine::Routine FadeOutAndFree(AudioSourceRecord record, PlayId playId, float duration);
    };

    std::shared_ptr<engine::AudioMixer> mixer;
    std::vector<Audio> sources;  // one channel a type; not changed once created
    std::map<Type, Audio*> Dict;

    // The first manager created (none once it is gone).
    static AudioMngr* Instance() { return instance_.Get(); }
    // The channel of a type on the manager; throws std::logic_error when there is none.
    static Audio& Player(Type type);
    // The channel, or nullptr when the manager or the channel is gone (for clean-up at removal).
    static Audio* TryPlayer(Type type);
    // A slider value to decibels: 20 x (log10 value + 1), so 1 is +20 dB and 0.1 is 0 dB. Values
    // below the quietest slider setting (0.0001, -60 dB) give -60 dB.
    static float FloatToDB(float value);
    static constexpr float kQuietestVolume = 0.0001f;

    void OnCreated() override;
    void Tick() override;
    void OnDeactivated() override;
    void OnRemoved() override;

    // Stop events waiting (for tests and the debug overlay).
    size_t PendingStopEvents() const { return stopEvents_.size(); }

private:
    struct StopEvent {
        double start = 0.0;
        int64_t startFrame = 0;
        double wait = 0.0;
        AudioSourceRecord record;
        PlayId playId;
        OnStop action;
        Audio* channel = nullptr;
    };
    void StartStopEvent(StopEvent event);

    static inline engine::Ref<AudioMngr> instance_;
    // Stop events are kept here rather than as routines so that a shot allocates nothing.
    std::vector<StopEvent> stopEvents_;
    std::vector<StopEvent> firing_;
};

}  // namespace Utilities::Audio
