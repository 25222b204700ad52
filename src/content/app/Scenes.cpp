#include "content/app/Scenes.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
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
    for (const char* name : {"Game"}) {
        engine::SceneManager::Register(name, [] { AddCamera(); });
    }
}

}  // namespace content
