#pragma once
#include "platform/core/Component.h"

// A fixed frame-rate target.
class FPSLimiter : public engine::Component {
public:
    int limitTo = 30;
    void OnCreated() override;
};
