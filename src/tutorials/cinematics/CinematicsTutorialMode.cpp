/*
 * Skips through a cut scene using marker times cached on the first tick, and reports its end to
 * the stored callback and then to the event.
 */
#include "tutorials/cinematics/CinematicsTutorialMode.h"

#include <algorithm>

#include "platform/sequencer/SequenceAsset.h"
#include "platform/sequencer/SequencePlayer.h"
#include "tutorials/cinematics/CinematicDialogue.h"

namespace Cinematics {

void CinematicsTutorialMode::OnFirstTick() {
    markers.clear();
    if (sequenceAsset) markers = sequenceAsset->MarkerTimes();
    // The skip takes the first marker not yet passed. At time 3, markers stored as 6, 2, 4 would
    // give 6; sorted they give 4.
    std::sort(markers.begin(), markers.end());
}

void CinematicsTutorialMode::SkipDialogue() {
    SkipDialogueOver(markers);
}

void CinematicsTutorialMode::SkipAll() {
    if (director) CinematicDialogue::JumpToEnd(*this, *director, ResumeLater());
}

void CinematicsTutorialMode::HandleStopped() {
    SetIsPlaying(false);
    // Copied and cleared before the call, because the callback may start another cut scene here
    // and its new callback must survive.
    const std::function<void()> finish = TmpOnStop();
    SetTmpOnStop(nullptr);
    if (finish) finish();
    onFinish.Invoke();
}

}  // namespace Cinematics
