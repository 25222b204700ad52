/*
 * Computes the stop wait on first use: a 2 s clip delayed 0.5 s gives 2.6 s.
 */
#include "app/audio/ClipInfo.h"

namespace Utilities::Audio {

const engine::Wait& ClipInfo::StopWait() const {
    if (!_yield) {
        const engine::AudioClipPtr played = Clip();
        _yield = engine::WaitForSeconds(delay + 0.1f + (played ? played->Length() : 0.0f));
    }
    return *_yield;
}

}  // namespace Utilities::Audio
