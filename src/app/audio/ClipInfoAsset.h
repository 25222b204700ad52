#pragma once
#include "app/audio/ClipInfo.h"
#include "platform/core/DataAsset.h"

namespace Utilities::Audio {

// A sound description kept as its own data asset, shared by several users.
class ClipInfoAsset : public engine::DataAsset {
public:
    ClipInfo clip;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        DataAsset::Fields(v);
    }
};

}  // namespace Utilities::Audio
