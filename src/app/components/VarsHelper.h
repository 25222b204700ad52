#pragma once
#include "app/SingleInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

// A level's references in one place (nothing reads them); the first one is the instance.
class VarsHelper : public engine::Component {
public:
    engine::Ref<engine::Collider2D> PlayerPlatforms;
    engine::Ref<engine::Collider2D> EnemyPlatforms;
    int TopPlatformId = 0;
    engine::Ref<engine::SceneObject> PlayerContainer;
    engine::Ref<engine::SceneObject> EnemyContainer;

    static VarsHelper* Instance() { return instance_.Get(); }
    void OnCreated() override { ClaimSingleInstance(instance_, *this); }

private:
    static inline engine::Ref<VarsHelper> instance_;
};
