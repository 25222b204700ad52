/*
 * Runs the world music as a list of volume ramps. Setup and HandleLevelChange ask StartPlayingOST
 * for a soundtrack; once it is loaded, its record becomes previousSource and a rising ramp joins
 * `sources`. StopPlayingOST adds a falling ramp for the old one, and Tick advances both kinds and
 * frees a play whose ramp ends at silence.
 */
#include "app/audio/MusicManager.h"

#include <algorithm>
#include <utility>

#include "app/SingleInstance.h"
#include "app/audio/AudioMngr.h"
#include "platform/core/Time.h"
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"

using Utilities::Audio::AudioMngr;
using Utilities::Audio::AudioSourceRecord;

void MusicManager::OnCreated() {
    if (!ClaimSingleInstance(instance_, *this)) return;
    Setup();
}

// The Ref guards the world callback in case it runs after this component is gone; the subscription
// captures plain `this` and relies on OnRemoved to end it.
void MusicManager::Setup() {
    engine::Ref<MusicManager> self(this);
    BountyManager& bounties = BountyManager::Instance();
    bounties.GetCurrentWorld([self](const SurvivalWorldInfo* world) {
        if (!self || !world) return;
        self->StartPlayingOST(world->Ost(), [self](const AudioSourceRecord& record) {
            if (self) self->previousSource = record;
        });
    });
    worldChange_ = bounties.OnWorldChange.Subscribe(
        *this, [this](int32_t oldIndex, int32_t newIndex) { HandleLevelChange(oldIndex, newIndex); });
}

void MusicManager::HandleLevelChange(int32_t oldIndex, int32_t newIndex) {
    if (oldIndex == newIndex) return;
    // The old soundtrack fades out even when the new world has none; previousSource then stays
    // null until the load callback fills it.
    if (previousSource) StopPlayingOST(previousSource);
    previousSource = nullptr;
    const auto db = BountyManager::DB();
    const BountiesDB::BountyWorld* world = db ? db->GetWorld(newIndex) : nullptr;
    if (!world || !world->worldInfo.Get()) return;
    engine::Ref<MusicManager> self(this);
    StartPlayingOST(world->worldInfo.Get()->Ost(), [self](const AudioSourceRecord& record) {
        if (self) self->previousSource = record;
    });
}

void MusicManager::StartPlayingOST(const Utilities::Audio::ClipInfoOnDemand& ost, Callback callback) {
    AudioMngr::Audio* music = AudioMngr::TryPlayer(AudioMngr::Type::Music);
    if (!music) return;
    engine::Ref<MusicManager> self(this);
    const float volume = ost.volume;
    // Without a free source (or a clip) the world simply has no music.
    music->LoadAndPlay(ost, [self, volume, callback](const AudioSourceRecord& record) {
        if (!self || !record || !record->source) return;
        // Silent until the first ramp step, so the music does not start with a burst at another
        // volume.
        record->source->SetVolume(0.0f);
        self->sources.push_back(
            {record, 1.0f, engine::Time::ScaledTime(), self->transitionDuration, 0.0f, volume});
        if (callback) callback(record);
    });
}

void MusicManager::StopPlayingOST(const AudioSourceRecord& record) {
    if (!record) return;
    // The soundtrack may still be rising, and two ramps on one record would both set its volume in
    // each Tick.
    RemoveRamps(record);
    const float from = record->source ? record->source->Volume() : 0.0f;
    sources.push_back({record, 0.0f, engine::Time::ScaledTime(), transitionDuration, from, 1.0f});
}

void MusicManager::RemoveRamps(const AudioSourceRecord& record) {
    std::erase_if(sources, [&](const SourceVolumeAction& ramp) { return ramp.source == record; });
}

void MusicManager::Tick() {
    const float now = engine::Time::ScaledTime();
    // Backwards, so erasing entry i shifts only entries already handled; `ramp` is a copy and
    // outlives the erase.
    for (size_t i = sources.size(); i-- > 0;) {
        SourceVolumeAction ramp = sources[i];
        const float t = transitionDuration > 0
                            ? std::clamp((now - ramp.startTime) / transitionDuration, 0.0f, 1.0f)
                            : 1.0f;
        // With a volume of 0.6 and a 2 second transition, a rising ramp gives 0.6 * 0.5 = 0.3
        // after one second.
        if (ramp.source && ramp.source->source)
            ramp.source->source->SetVolume(ramp.volumeMultiplier *
                                           (ramp.startVolume + (ramp.targetVolume - ramp.startVolume) * t));
        if (t < 1.0f) continue;
        sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(i));
        if (ramp.targetVolume == 0.0f && ramp.source) {
            if (AudioMngr::Audio* music = AudioMngr::TryPlayer(AudioMngr::Type::Music))
                music->FreeSource(ramp.source, ramp.source->playId);
        }
    }
}

void MusicManager::OnRemoved() {
    // A duplicate that did not become the instance has no subscription to end.
    if (instance_.Get() != this) return;
    BountyManager::Instance().OnWorldChange.Unsubscribe(worldChange_);
    if (previousSource) {
        // The channel takes over this fade, because Tick no longer advances ramps after removal.
        if (AudioMngr::Audio* music = AudioMngr::TryPlayer(AudioMngr::Type::Music))
            music->FreeWithFade(previousSource, previousSource->playId, transitionDuration);
        RemoveRamps(previousSource);
        previousSource = nullptr;
    }
}
