#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

// The row of world buttons above the album; the album's world follows the bounty world.
class AlbumWorldSelectorManagerUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> container;
    engine::Template buttonTemplate;

    void OnFirstTick() override;
    void Setup();
};
