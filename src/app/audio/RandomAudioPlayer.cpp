/*
 * Runs a cycle: Schedule starts a random wait, SchedulePlay then plays a clip, and the stop
 * callback leads through HandleStop back to Schedule. Cancel breaks the cycle at either stage.
 */
#include "app/audio/RandomAudioPlayer.h"

#include "app/Helper.h"
#include "platform/core/Random.h"

namespace Utilities::Audio {

void RandomAudioPlayer::OnCreated() {
    Schedule();
}

void RandomAudioPlayer::Schedule() {
    // Drops a pending wait or a running play first, so that two cycles never overlap.
    Cancel();
    scheduledAudio = StartRoutine(SchedulePlay());
}

engine::Routine RandomAudioPlayer::SchedulePlay() {
    co_await engine::WaitForSeconds(engine::Random::Range(interval.x, interval.y));
    Play();
    scheduledAudio = {};
}

void RandomAudioPlayer::Play() {
    if (clips.empty()) return;
    Play(Helper::GetRandomItem(clips, oldIndex));
}

void RandomAudioPlayer::Play(const ClipInfo& clip) {
    engine::Ref<RandomAudioPlayer> self = this;
    source = AudioMngr::Player(type).Play(clip, [self](const AudioSourceRecord&) {
        if (self) self->HandleStop();
    });
    // Kept apart from the record so that Cancel names the play started here.
    playId = source ? source->playId : PlayId{};
    if (source && randomizeStereo && source->source)
        source->source->SetPanStereo(engine::Random::Range(-1.0f, 1.0f));
}

void RandomAudioPlayer::HandleStop() {
    // Centres the source again, so a random pan does not stay on it.
    if (source && source->source) source->source->SetPanStereo(0.0f);
    source.reset();
    if (!isDestroyed) Schedule();
}

void RandomAudioPlayer::Cancel() {
    if (source) {
        if (AudioMngr::Audio* channel = AudioMngr::TryPlayer(type)) channel->FreeSource(source, playId);
        source.reset();
    }
    if (scheduledAudio) StopRoutine(scheduledAudio);
    scheduledAudio = {};
}

void RandomAudioPlayer::OnDeactivated() {
    // Set before Cancel, so a stop callback that runs during the freeing cannot schedule another
    // wait.
    isDestroyed = true;
    Cancel();
}

void RandomAudioPlayer::OnRemoved() {
    isDestroyed = true;
    Cancel();
}

}  // namespace Utilities::Audio
