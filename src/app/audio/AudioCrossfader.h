#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "app/audio/AudioMngr.h"
#include "app/audio/CrossfadeSection.h"

namespace Utilities::Audio {

// Layers of one piece (calm to intense) that all play at once; the intensity (0 to 1) fades between
// the two neighbouring layers along a curve. Owned by another component, which calls Update.
class AudioCrossfader {
public:
    std::vector<CrossfadeSection> clips;  // by rising intensity
    float intensity = 0.0f;
    std::function<float(float)> crossfadeCurve = [](float x) { return x; };
    AudioMngr::Type type = AudioMngr::Type::Music;
    // The pair of sections used last (indices; -1 for none).
    std::pair<int, int> OldSection{-1, -1};

    void Setup();
    void FreeSources();
    int SectionsCount() const { return static_cast<int>(clips.size()) - 1; }
    float SectionMaxIntensity() const { return 1.0f / static_cast<float>(SectionsCount()); }
    int CurrentSection() const;
    // The position inside the current section, 0 to 1.
    float SectionIntensity() const;
    std::pair<int, int> GetSectionClips() const { return {CurrentSection(), CurrentSection() + 1}; }
    void Update();

private:
    void SetVolume(int section, float volume);
};

}  // namespace Utilities::Audio
