/*
 * Plays the layers together and mixes them by volume alone, so a change of intensity restarts
 * nothing. Setup comes first and gives the sections their sources; Update then sets the volumes of
 * two neighbouring layers from the current intensity, and FreeSources hands the sources back.
 */
#include "app/audio/AudioCrossfader.h"

#include <algorithm>

namespace Utilities::Audio {

void AudioCrossfader::Setup() {
    for (CrossfadeSection& section : clips) {
        section.source = AudioMngr::Player(type).Play(section.clip);
        if (section.source && section.source->source) section.source->source->SetVolume(0.0f);
    }
}

void AudioCrossfader::FreeSources() {
    for (CrossfadeSection& section : clips) {
        if (section.source) AudioMngr::Player(type).FreeSource(section.source, section.source->playId);
    }
}

int AudioCrossfader::CurrentSection() const {
    // With 4 clips there are 3 sections: intensity 0.5 gives section 1 (clips 1 and 2), while 1.0
    // would give 3 and is capped at 2.
    return std::min(static_cast<int>(intensity * static_cast<float>(SectionsCount())), SectionsCount() - 1);
}

float AudioCrossfader::SectionIntensity() const {
    const auto count = static_cast<float>(SectionsCount());
    // With 4 clips and intensity 0.5 this is (0.5 - 1/3) * 3 = 0.5, halfway from clip 1 to clip 2.
    return (intensity - static_cast<float>(CurrentSection()) / count) * count;
}

void AudioCrossfader::SetVolume(int section, float volume) {
    if (section < 0 || section >= static_cast<int>(clips.size())) return;
    const AudioSourceRecord& record = clips[static_cast<size_t>(section)].source;
    if (record && record->source) record->source->SetVolume(volume);
}

void AudioCrossfader::Update() {
    if (clips.size() < 2) return;
    const auto [a, b] = GetSectionClips();
    const float c = crossfadeCurve ? crossfadeCurve(SectionIntensity()) : SectionIntensity();
    for (int old : {OldSection.first, OldSection.second}) {
        // After a jump in intensity the old pair may lie outside the new one and would keep
        // sounding. The initial -1 is ignored by SetVolume.
        if (old != a && old != b) SetVolume(old, 0.0f);
    }
    SetVolume(a, clips[static_cast<size_t>(a)].clip.volume * (1.0f - c));
    SetVolume(b, clips[static_cast<size_t>(b)].clip.volume * c);
    OldSection = {a, b};
}

}  // namespace Utilities::Audio
