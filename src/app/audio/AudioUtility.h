#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/audio/Sound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Utilities::Audio {

// A table of named sounds played on the object's own audio source, outside the channels; optionally
// one at random every so often. A child can use its parent's table (`parentToSync`).
class AudioUtility : public engine::Component {
public:
    engine::Ref<AudioUtility> parentToSync;
    bool randomLoop = false;
    glm::vec2 timeInterval{1.0f, 1.0f};
    engine::Ref<engine::AudioSource> source;
    std::vector<Sound> soundsToUse;
    std::map<std::string, Sound> sounds;
    int oldSoundID = 0;

    void OnCreated() override;
    void Tick() override;
    void AddSounds(const std::vector<Sound>& list);
    void PlayRandomSound();
    // Plays the named sound once; an unknown name is logged and plays nothing.
    void PlayOnShotSound(const std::string& name);
    bool Waiting() const { return waiting; }

private:
    engine::Routine PlayAfterTime(std::string name, float seconds);
    bool waiting = false;
};

}  // namespace Utilities::Audio
