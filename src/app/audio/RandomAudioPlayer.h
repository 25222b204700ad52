#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "app/audio/AudioMngr.h"
#include "platform/core/Component.h"

namespace Utilities::Audio {

// Plays one of its sounds after a random wait, then waits again once it has played, until it is
// deactivated or removed (ambient birds, distant traffic).
class RandomAudioPlayer : public engine::Component {
public:
    AudioMngr::Type type = AudioMngr::Type::Ambience;
    std::vector<ClipInfo> clips;
    glm::vec2 interval{1.0f, 1.0f};  // shortest and longest wait, seconds of scaled time
    bool randomizeStereo = false;

    void OnCreated() override;
    void Schedule();
    void Play();
    void Play(const ClipInfo& clip);
    void Cancel();
    void OnDeactivated() override;
    void OnRemoved() override;

    bool IsWaiting() const { return static_cast<bool>(scheduledAudio); }
    const AudioSourceRecord& Source() const { return source; }

private:
    engine::Routine SchedulePlay();
    void HandleStop();

    engine::RoutineHandle scheduledAudio;
    int oldIndex = -1;
    AudioSourceRecord source;
    PlayId playId;
    bool isDestroyed = false;
};

}  // namespace Utilities::Audio
