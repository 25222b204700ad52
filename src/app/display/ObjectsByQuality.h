#pragma once
#include <cstdint>

#include "platform/core/Component.h"

// Shows its object only at the quality levels it names (Low, Medium, High for levels 0, 1, 2).
class ObjectsByQuality : public engine::Component {
public:
    enum QualityLevel : uint8_t { None = 0, Low = 2, Medium = 4, High = 8 };
    uint8_t Level = None;

    bool HasFlag() const;
    virtual void Set();
    void OnFirstTick() override;
};
