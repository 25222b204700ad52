#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class ContentSizeFitter;
class Label;
class RectTransform;
}  // namespace engine

namespace Utilities::UI {

class UIConnector;

// A speech bubble of a cut scene: it opens and closes through its animator ("Open"), sizes itself to
// its text and types the text one character at a time with a blip per character. Rich-text tags are
// copied whole, never shown half-typed. All waits count scaled game time.
class SpeechBubbleUI : public engine::Component {
public:
    engine::Ref<UIConnector> connector;  // places the bubble; not read here
    engine::Ref<engine::Label> resizer;  // carries the same text; the layout sizes the bubble to it
    engine::Ref<engine::Label> dialogueText;
    engine::Ref<engine::ContentSizeFitter> sizeFitter;
    engine::Ref<engine::RectTransform> resizerRT;
    float minWidht = 200.0f;  // not read
    int32_t minCharactersToUseVerticalLines = 40;
    float widthWhenVerticalLines = 650.0f;
    float textSpeed = 2.0f;  // characters per second; exactly -1 shows the whole text at once
    engine::Ref<engine::Animator> anim;
    float showTime = 0.25f;
    bool eraseAnimation = false;
    engine::AudioClipPtr blipSFX;
    engine::Ref<engine::AudioSource> audioSource;

    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool playing) { isPlaying_ = playing; }

    std::string targetText;
    std::string currentText;
    bool isShowing = false;
    int32_t openHash;
    int32_t idleOpenHash;
    int32_t idleCloseHash;
    engine::RoutineHandle currentRoutine;
    engine::Wait yieldForShow;
    engine::Wait yieldSecondsWrite;
    engine::Wait yieldSecondsErase;

    SpeechBubbleUI();

    void SetTextLocalized(const std::string& textId, float speed);
    void SetText(const std::string& text, float speed);
    // The only entry that starts typing; the text being typed or shown again changes nothing.
    void SetText(const std::string& text);
    void Show();
    void Hide();
    void ClearText();
    void SetShownText(const std::string& text);
    // Finishes at once: the bubble open at rest, the whole text shown.
    void SkipAnimation();
    void StopAnimation();
    void Resize();
    engine::Routine AnimateText();
    engine::Routine WaitForShow();

    // The text without its rich-text tags, as the player reads it.
    static std::string VisibleText(std::string_view text);

    void OnCreated() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    bool isPlaying_ = false;
};

}  // namespace Utilities::UI
