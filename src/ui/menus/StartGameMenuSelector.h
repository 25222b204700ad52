#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Shows the start screen that fits the match: the survival one for a survival match, the story one for a
// story match, neither otherwise.
class StartGameMenuSelector : public engine::Component {
public:
    bool active = true;
    engine::Ref<engine::SceneObject> story;
    engine::Ref<engine::SceneObject> survival;

    void OnCreated() override;

private:
    void Choose();
};
