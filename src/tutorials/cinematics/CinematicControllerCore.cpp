/*
 * Connects a cut scene's sequence player to its controller and keeps the paused and playing flags.
 * OnCreated subscribes to the dialogue signal, which leads to Pause, and to the director's stopped
 * event, which leads to the derived HandleStopped. Play stores the finish callback for that
 * handler, and OnRemoved undoes both subscriptions.
 */
#include "tutorials/cinematics/CinematicControllerCore.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/sequencer/SignalReceiver.h"
#include "tutorials/cinematics/CinematicDarkScreenEnd.h"
#include "tutorials/cinematics/CinematicDialogue.h"
#include "tutorials/cinematics/SpeechBubbleUI.h"

namespace Cinematics {

void CinematicControllerCore::OnEditorReset() {
    director = GetComponent<engine::SequencePlayer>();
}

void CinematicControllerCore::OnCreated() {
    engine::Ref<CinematicControllerCore> self(this);
    if (dialogueSignalReciever && dialogueSignalAsset) {
        signalSubscription_ = dialogueSignalReciever->GetReaction(dialogueSignalAsset).AddListener([self] {
            if (self) self->Pause();
        });
    }
    if (director) {
        stoppedSubscription_ =
            director->stopped.Subscribe(*this, [this](engine::SequencePlayer&) { HandleStopped(); });
        // With a director present, its asset replaces the one set on the controller, so marker
        // times come from the sequence that really plays.
        sequenceAsset = director->playableAsset;
    }
}

void CinematicControllerCore::OnRemoved() {
    // The same two conditions guard the subscription in OnCreated, so both fields must keep their
    // values in between for the listener to be found.
    if (dialogueSignalReciever && dialogueSignalAsset)
        dialogueSignalReciever->GetReaction(dialogueSignalAsset).RemoveListener(signalSubscription_);
    if (director) director->stopped.Unsubscribe(stoppedSubscription_);
    // The dark screen left this tree to sit on top of the scene; it goes with its cut scene.
    if (darkScreen && !darkScreen->Owner().Parent()) engine::Engine::Destroy(darkScreen->Owner());
}

void CinematicControllerCore::Play(std::function<void()> finish) {
    tmpOnStop_ = std::move(finish);
    if (director) director->Play();
    isPlaying_ = true;
}

// The flag makes a repeated call harmless: a delayed resume from ResumeLater does nothing if a tap
// has already resumed the cut scene.
void CinematicControllerCore::Resume() {
    if (!isPaused_) return;
    isPaused_ = false;
    if (director) director->Resume();
}

void CinematicControllerCore::Pause() {
    if (isPaused_) return;
    isPaused_ = true;
    if (director) director->Pause();
}

std::function<void()> CinematicControllerCore::ResumeLater() {
    engine::Ref<CinematicControllerCore> self(this);
    return [self] {
        if (self) self->Resume();
    };
}

void CinematicControllerCore::SkipDialogueOver(std::span<const double> markers) {
    // A paused cut scene is waiting on a line that was read, so this tap moves no time and
    // completes no bubble.
    if (isPaused_) {
        Resume();
        return;
    }
    if (!director) return;
    CinematicDialogue::SkipRunning(*this, *director, speechBubbleUIs, markers, ResumeLater());
}

}  // namespace Cinematics
