#pragma once
#include "app/audio/AudioMngr.h"
#include "platform/core/Component.h"

namespace Utilities::Audio {

// Plays one sound on a channel: on creation, and on each activation when asked to.
class AudioPlayer : public engine::Component {
public:
    ClipInfo clip;
    bool playOnCreated = false;
    AudioMngr::Type type = AudioMngr::Type::SFX;
    bool disableAndEnableUpdate = false;  // play on activation, stop on deactivation

    const AudioSourceRecord& CurrentSource() const { return currentSource_; }

    void OnCreated() override;
    virtual void Play();
    // Frees the play this player started (never a later play of the same source).
    void Stop();
    void OnActivated() override;
    void OnDeactivated() override;
    void OnRemoved() override;

protected:
    AudioSourceRecord currentSource_;
    PlayId currentPlayId_;
};

}  // namespace Utilities::Audio
