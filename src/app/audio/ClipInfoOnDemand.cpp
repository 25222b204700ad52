/*
 * Loads a description's clip over several frames and releases it again, with isInMemory deciding
 * whether either has work to do.
 */
#include "app/audio/ClipInfoOnDemand.h"

#include "platform/core/Log.h"

namespace Utilities::Audio {

engine::Routine ClipInfoOnDemand::LoadToMemory(std::function<void(ClipInfoOnDemand&)> callback) const {
    return Load(*this, std::move(callback));
}

// The description is taken by value so that the routine's copy lasts through the load.
engine::Routine ClipInfoOnDemand::Load(ClipInfoOnDemand description,
                                       std::function<void(ClipInfoOnDemand&)> callback) {
    Memory& memory = *description.memory_;
    if (!memory.isInMemory) {
        memory._clip.reset();
        engine::AudioLoadHandle handle = description.clipReference.LoadAssetAsync();
        memory._handle = handle;
        while (!handle.IsDone())
            co_await engine::NextFrame();
        if (handle.Succeeded()) {
            memory.isInMemory = true;
            memory._clip = handle.Clip();
        } else {
            engine::Log::Error("The sound '" + description.clipReference.assetId +
                               "' could not be loaded: " + handle.Error());
            // Unload skips a failed load, since isInMemory stays false, so the handle is released
            // here.
            handle.Release();
        }
    }
    // Called after a failed load too, so the callback has to check for a clip.
    if (callback) callback(description);
}

void ClipInfoOnDemand::Unload(Memory& memory) {
    if (!memory.isInMemory) return;
    memory._handle.Release();
    memory._clip.reset();
    memory.isInMemory = false;
}

}  // namespace Utilities::Audio
