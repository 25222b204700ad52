/*
 * Extends the plain clip asset with a clip reference; Fields visits that reference first, then the
 * base class's fields.
 */
#pragma once
#include "app/audio/AudioClipReference.h"
#include "app/audio/ClipInfoAsset.h"

namespace Utilities::Audio {

class ClipInfoOnDemandAsset : public ClipInfoAsset {
public:
    AudioClipReference clipReference;

    template <class V>
    void Fields(V& v) {
        v("clipReference", clipReference);
        ClipInfoAsset::Fields(v);
    }
};

}  // namespace Utilities::Audio
