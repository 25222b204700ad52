#pragma once
#include "platform/core/Component.h"

// Raises LoadSceneEvents::OnMenuLoaded on its first tick, when anything listens.
class CallMenuLoader : public engine::Component {
public:
    void OnFirstTick() override;
};
