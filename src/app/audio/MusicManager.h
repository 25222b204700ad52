#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfoOnDemand.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

// The soundtrack of the current bounty world on the Music channel. A world change cross-fades: the old
// soundtrack ramps from where it is to silence and is freed, the new one rises from 0 to its own volume
// once loaded; both over `transitionDuration` seconds of scaled time. One per scene that holds the menus
// and the matches.
class MusicManager : public engine::Component {
public:
    struct SourceVolumeAction {
        Utilities::Audio::AudioSourceRecord source;
        float targetVolume = 0.0f;
        float startTime = 0.0f;
        float duration = 0.0f;
        float startVolume = 0.0f;
        float volumeMultiplier = 1.0f;
    };
    using Callback = std::function<void(const Utilities::Audio::AudioSourceRecord&)>;

    float transitionDuration = 2.0f;
    std::vector<SourceVolumeAction> sources;
    Utilities::Audio::AudioSourceRecord previousSource;

    static MusicManager* Instance() { return instance_.Get(); }

    void OnCreated() override;
    void Tick() override;
    void OnRemoved() override;

    void Setup();
    void HandleLevelChange(int32_t oldIndex, int32_t newIndex);
    void StartPlayingOST(const Utilities::Audio::ClipInfoOnDemand& ost, Callback callback);
    void StopPlayingOST(const Utilities::Audio::AudioSourceRecord& record);

private:
    void RemoveRamps(const Utilities::Audio::AudioSourceRecord& record);

    static inline engine::Ref<MusicManager> instance_;
    engine::Subscription worldChange_{};
};
