#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Color.h"
#include "platform/core/DataAsset.h"

// A palette of named colours: keys are PaletteKey hashes of names such as "primary.dark".
class PaletteBase : public engine::DataAsset {
public:
    using Key = int32_t;
    virtual const std::map<Key, engine::Color>& Colors() = 0;
    virtual void UpdateColor(Key index, engine::Color color) = 0;
    virtual engine::Color GetColor(Key index) = 0;
};
