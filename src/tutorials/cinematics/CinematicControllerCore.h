#pragma once
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class SequenceAsset;
class SequencePlayer;
class SignalReceiver;
struct SignalAsset;
}  // namespace engine

namespace Utilities::UI {
class SpeechBubbleUI;
}

namespace Cinematics {

class CinematicDarkScreenEnd;

// What both cut-scene controllers share: the sequence player on their object, a dialogue signal that
// pauses the cut scene where a line must be read, its bubbles, and play, pause and resume. The
// in-match controller and the tutorials' one differ in how they skip and how they end.
class CinematicControllerCore : public engine::Component {
public:
    engine::Ref<engine::SequencePlayer> director;
    engine::BoundEvent<> onFinish;
    std::shared_ptr<const engine::SignalAsset> dialogueSignalAsset;
    engine::Ref<engine::SignalReceiver> dialogueSignalReciever;
    engine::BoundEvent<> onDialogueStop;  // not raised by the controller
    std::shared_ptr<engine::SequenceAsset> sequenceAsset;
    std::vector<engine::Ref<Utilities::UI::SpeechBubbleUI>> speechBubbleUIs;
    engine::Ref<CinematicDarkScreenEnd> darkScreen;

    bool IsPaused() const { return isPaused_; }
    void SetIsPaused(bool paused) { isPaused_ = paused; }
    const std::function<void()>& TmpOnStop() const { return tmpOnStop_; }
    void SetTmpOnStop(std::function<void()> onStop) { tmpOnStop_ = std::move(onStop); }
    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool playing) { isPlaying_ = playing; }

    void OnCreated() override;
    virtual void Play(std::function<void()> finish);
    virtual void SkipDialogue() = 0;
    virtual void SkipAll() = 0;
    virtual void Resume();
    virtual void Pause();
    void OnRemoved() override;
    // The editor's reset: the player on the same object.
    void OnEditorReset();

protected:
    virtual void HandleStopped() = 0;
    // A tap that finds the cut scene paused resumes it; otherwise the skip over `markers`.
    void SkipDialogueOver(std::span<const double> markers);
    // Resume through the virtual slot, if this controller still exists then.
    std::function<void()> ResumeLater();

private:
    bool isPaused_ = false;
    bool isPlaying_ = false;
    std::function<void()> tmpOnStop_;
    engine::Subscription stoppedSubscription_{};
    engine::Subscription signalSubscription_{};
};

}  // namespace Cinematics
