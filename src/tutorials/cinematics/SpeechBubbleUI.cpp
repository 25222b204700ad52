/*
 * Opens a bubble, picks its layout and types a text into it with coroutines. SetText stores the
 * target and starts AnimateText, or, for a closed bubble, calls Show and lets WaitForShow start
 * the typing after the opening delay. targetText is the whole line and currentText the part shown
 * so far. currentRoutine holds the routine under way, so that a new text, a skip or a deactivation
 * can stop it.
 */
#include "tutorials/cinematics/SpeechBubbleUI.h"

#include <array>
#include <regex>

#include "app/ComponentExtensions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Utf8.h"
#include "platform/localization/Localization.h"
#include "platform/render/Animator.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

namespace Utilities::UI {

namespace {
// The tags the typing copies whole; any other '<' is typed as a character.
constexpr std::array<std::string_view, 5> kTagStarts = {"</", "<color", "<size", "<i", "<b"};

// Compares prefixes only, so the "<i" entry also matches a longer name that begins with i, while a
// '<' followed by a space is plain text.
bool StartsTag(std::string_view rest) {
    for (std::string_view start : kTagStarts) {
        if (rest.starts_with(start)) return true;
    }
    return false;
}
}  // namespace

SpeechBubbleUI::SpeechBubbleUI()
    : openHash(engine::Animator::StringToHash("Open")),
      idleOpenHash(engine::Animator::StringToHash("IdleSpeachBubble")),
      idleCloseHash(engine::Animator::StringToHash("ClosedSpeechBubble")) {}

// The lazy match ends at the first '>', so "<b>Hi</b>" gives "Hi". It drops any <...> on one line,
// not just the tags listed above.
std::string SpeechBubbleUI::VisibleText(std::string_view text) {
    static const std::regex tags("<.*?>");
    return std::regex_replace(std::string(text), tags, "");
}

void SpeechBubbleUI::OnCreated() {
    if (anim) anim->Play(idleCloseHash, 0);
    // Built once, so a showTime changed later alters the delay in Hide but not this one.
    yieldForShow = engine::WaitForSeconds(showTime);
    ClearText();
}

void SpeechBubbleUI::OnDeactivated() {
    StopAnimation();
    ClearText();
}

void SpeechBubbleUI::OnRemoved() {
    StopAnimation();
}

// An id without a translation is shown as it stands.
void SpeechBubbleUI::SetTextLocalized(const std::string& textId, float speed) {
    SetText(engine::Localization::TryGet(textId).value_or(textId), speed);
}

void SpeechBubbleUI::SetText(const std::string& text, float speed) {
    // Activated first, because under an inactive hierarchy the other overload puts the text up
    // whole instead of typing it.
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    textSpeed = speed;
    SetText(text);
}

void SpeechBubbleUI::SetText(const std::string& text) {
    if (targetText == text) return;
    if (!Owner().ActiveInHierarchy()) {
        targetText = text;
        Resize();
        SetShownText(text);
        isPlaying_ = false;
        return;
    }
    targetText = text;
    Resize();
    isPlaying_ = true;
    // At a speed of 30 a typed character waits about 0.033 s and an erased one about 0.017 s. At
    // -1 both values are negative, but AnimateText returns before it uses either.
    yieldSecondsWrite = engine::WaitForSeconds(1.0f / textSpeed);
    yieldSecondsErase = engine::WaitForSeconds(1.0f / (textSpeed * 2.0f));
    // The old routine has to stop first, or two of them would change currentText in turn.
    if (currentRoutine) {
        StopRoutine(currentRoutine);
        currentRoutine = {};
    }
    if (isShowing) {
        currentRoutine = StartRoutine(AnimateText());
    } else {
        Show();
        currentRoutine = StartRoutine(WaitForShow());
    }
}

void SpeechBubbleUI::Show() {
    if (isShowing) return;
    isShowing = true;
    if (anim) anim->SetBool(openHash, true);
    SetShownText("");
}

void SpeechBubbleUI::Hide() {
    if (!isShowing) return;
    isShowing = false;
    if (anim) anim->SetBool(openHash, false);
    engine::Ref<SpeechBubbleUI> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self] {
            if (self) self->ClearText();
        },
        showTime);
}

// Resets only the strings and leaves the labels as they are. Afterwards the text shown last counts
// as new for SetText.
void SpeechBubbleUI::ClearText() {
    currentText.clear();
    targetText.clear();
}

void SpeechBubbleUI::SetShownText(const std::string& text) {
    currentText = text;
    if (dialogueText) dialogueText->text = text;
    // A space stands in for an empty text, so the layout still has a character to measure.
    if (resizer) resizer->text = text.empty() ? " " : text;
}

void SpeechBubbleUI::SkipAnimation() {
    if (anim) anim->Play(idleOpenHash, 0);
    // Stopped before the whole text goes up, since a routine left running would go on appending to
    // it.
    StopAnimation();
    SetShownText(targetText);
}

void SpeechBubbleUI::StopAnimation() {
    if (!currentRoutine) return;
    StopRoutine(currentRoutine);
    currentRoutine = {};
    isPlaying_ = false;
}

// The choice rests on targetText, not on the part typed so far, so the layout mode does not switch
// halfway through a line. Tags are not counted: with the default limit of 40, a text of 41 visible
// characters takes the fixed width and one of 40 keeps its preferred width.
void SpeechBubbleUI::Resize() {
    using Fit = engine::ContentSizeFitter::FitMode;
    const bool verticalLines = engine::Utf8::CharacterCount(VisibleText(targetText)) >
                               static_cast<size_t>(minCharactersToUseVerticalLines);
    if (sizeFitter) {
        sizeFitter->horizontalFit = verticalLines ? Fit::Unconstrained : Fit::PreferredSize;
        sizeFitter->verticalFit = Fit::PreferredSize;
    }
    if (resizerRT) {
        if (verticalLines)
            resizerRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                 widthWhenVerticalLines);
        engine::LayoutPass::MarkLayoutForRebuild(*resizerRT);
    }
}

engine::Routine SpeechBubbleUI::WaitForShow() {
    co_await yieldForShow;
    // The handle passes on to the typing routine, so StopAnimation can reach the typing as it
    // could reach the wait.
    currentRoutine = StartRoutine(AnimateText());
}

engine::Routine SpeechBubbleUI::AnimateText() {
    if (textSpeed == -1.0f) {
        SetShownText(targetText);
        currentRoutine = {};
        isPlaying_ = false;
        co_return;
    }
    const std::string previous = currentText;
    if (!eraseAnimation) {
        SetShownText("");
    } else {
        // Counts characters, not bytes, and Previous finds where the last one begins, so a
        // multi-byte character goes in one step. The test of currentText ends the loop early if
        // ClearText ran during a wait.
        for (size_t n = engine::Utf8::CharacterCount(previous); n > 0 && !currentText.empty(); --n) {
            currentText.erase(engine::Utf8::Previous(currentText, currentText.size()));
            SetShownText(currentText);
            co_await yieldSecondsErase;
        }
    }
    // Read afresh every step: a bubble closed meanwhile clears it, which ends the typing.
    size_t i = 0;
    // Here i is a byte offset into targetText. With "<b>Hi" the first pass copies three bytes,
    // moves i to 3 and does not wait, so H appears together with its opening tag.
    while (i < targetText.size()) {
        const std::string& target = targetText;
        const std::string_view rest = std::string_view(target).substr(i);
        if (rest[0] == '<' && StartsTag(rest)) {
            const size_t close = target.find('>', i);
            // Without a closing '>' the tag runs to the end of the text, which also ends the loop.
            const size_t end = close == std::string::npos ? target.size() : close + 1;
            currentText.append(target, i, end - i);
            i = end;
            continue;
        }
        const size_t next = engine::Utf8::Next(target, i);
        currentText.append(target, i, next - i);
        i = next;
        SetShownText(currentText);
        if (audioSource && blipSFX) audioSource->PlayOneShot(blipSFX);
        co_await yieldSecondsWrite;
    }
    currentRoutine = {};
    isPlaying_ = false;
}

}  // namespace Utilities::UI
