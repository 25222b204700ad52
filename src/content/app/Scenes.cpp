#include "content/app/Scenes.h"

#include "content/app/AudioContent.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"

namespace content {

namespace {
void AddCamera() {
    auto* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
}
}  // namespace

void RegisterScenes() {
    engine::SceneManager::Register("Game", [] {
        AddCamera();
        // The main menu and its screens (content/ui).
        engine::Templates::Instantiate("Menu Scene");
        // Books the XP and fame of won bounties while the game is up (content/progression).
        engine::Templates::Instantiate("XP Increaser");
        // The current bounty world's soundtrack.
        engine::Templates::Instantiate(kMusicManager);
        // The sounds of the player's bullets striking, hooked at every match set-up.
        engine::Templates::Instantiate(kBulletAudioHits);
    });
}

}  // namespace content
