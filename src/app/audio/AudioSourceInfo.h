#pragma once
#include <memory>
#include <optional>

#include "app/audio/ClipInfo.h"
#include "app/audio/ClipInfoOnDemand.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Guid.h"
#include "platform/core/Ref.h"

namespace Utilities::Audio {

// The id of one play of a pooled source; empty while the source is free.
using PlayId = engine::Guid;

// One pooled source of a channel and the play it serves now. A channel's Play hands it out; owners of a
// looping sound keep it and stop the sound with it (and the play id it had).
struct AudioSourceInfo {
    engine::Guid id;
    engine::Ref<engine::AudioSource> source;
    PlayId playId;
    std::optional<ClipInfo> currentClip;  // what it plays, with the clip it played
    // Set when the play is of an on-demand description that releases its clip when freed.
    std::shared_ptr<ClipInfoOnDemand::Memory> unloadOnFree;

    bool IsPlaying() const { return !playId.IsEmpty(); }
};

using AudioSourceRecord = std::shared_ptr<AudioSourceInfo>;

}  // namespace Utilities::Audio
