#pragma once
#include <string>

namespace engine {

// A kind of signal a sequence emits at its markers; receivers tell them apart by asset.
struct SignalAsset {
    std::string name;
};

}  // namespace engine
