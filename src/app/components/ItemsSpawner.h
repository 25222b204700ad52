#pragma once
#include "platform/core/Component.h"

// A designer's marker with a speed; it does nothing by itself.
class ItemsSpawner : public engine::Component {
public:
    float speed = 0.0f;
};
