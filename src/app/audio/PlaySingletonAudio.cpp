#include "app/audio/PlaySingletonAudio.h"

#include "platform/core/Engine.h"

namespace Utilities::Audio {

void PlaySingletonAudio::OnCreated() {
    if (Instance() && Instance() != this) {
        engine::Engine::Destroy(this);  // the component only; its object stays
        return;
    }
    instance_ = this;
    engine::Engine::KeepAcrossScenes(Owner());
    AudioPlayer::OnCreated();
}

}  // namespace Utilities::Audio
