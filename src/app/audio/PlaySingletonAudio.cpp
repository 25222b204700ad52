/*
 * Claims the single instance before anything else, so a duplicate is neither kept across scenes
 * nor started as a player.
 */
#include "app/audio/PlaySingletonAudio.h"

#include "app/SingleInstance.h"
#include "platform/core/Engine.h"

namespace Utilities::Audio {

void PlaySingletonAudio::OnCreated() {
    if (!ClaimSingleInstance(instance_, *this, DuplicateRemoves::Component)) return;
    engine::Engine::KeepAcrossScenes(Owner());
    AudioPlayer::OnCreated();
}

}  // namespace Utilities::Audio
