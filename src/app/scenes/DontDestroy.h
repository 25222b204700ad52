#pragma once
#include "platform/core/Component.h"

// Keeps its object across scene loads.
class DontDestroy : public engine::Component {
public:
    void OnCreated() override;
};
