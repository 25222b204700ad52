#pragma once
#include <functional>
#include <memory>

#include "app/audio/AudioClipReference.h"
#include "app/audio/ClipInfo.h"

namespace Utilities::Audio {

// A sound whose clip is loaded only when it is about to play and released after (world soundtracks).
// Copies of a description share what it loaded, so freeing any play of it releases the clip.
class ClipInfoOnDemand : public ClipInfo {
public:
    AudioClipReference clipReference;
    bool unloadWhenStop = true;  // release the clip when the play that used it is freed

    // What a description has loaded; shared by its copies.
    struct Memory {
        engine::AudioClipPtr _clip;
        engine::AudioLoadHandle _handle;
        bool isInMemory = false;
    };

    engine::AudioClipPtr Clip() const override { return memory_->_clip; }
    bool IsInMemory() const { return memory_->isInMemory; }

    // A routine that loads the clip (checking once per frame, from the frame it starts in) and then
    // calls `callback` with the description; at once when the clip is in memory already. A failed load
    // is logged and the callback gets the description without a clip.
    engine::Routine LoadToMemory(std::function<void(ClipInfoOnDemand&)> callback) const;
    void UnloadAudioFromMemory() { Unload(*memory_); }
    static void Unload(Memory& memory);
    const std::shared_ptr<Memory>& SharedMemory() const { return memory_; }

    template <class V>
    void Fields(V& v) {
        ClipInfo::Fields(v);
        v("clipReference", clipReference);
        v("unloadWhenStop", unloadWhenStop);
    }

private:
    static engine::Routine Load(ClipInfoOnDemand description,
                                std::function<void(ClipInfoOnDemand&)> callback);
    std::shared_ptr<Memory> memory_ = std::make_shared<Memory>();
};

}  // namespace Utilities::Audio
