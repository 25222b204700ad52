#include "app/scenes/DontDestroy.h"

#include "platform/core/Engine.h"

void DontDestroy::OnCreated() {
    // Only a root can be kept; a child goes with its root.
    if (!Owner().Parent()) engine::Engine::KeepAcrossScenes(Owner());
}
