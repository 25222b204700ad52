/*
 * Fills one toast from a request, shows it and hides it again. SetValue sets colours, size,
 * buttons and icon at once, leaves the translated texts to the next frame and ends in Show, which
 * marks the toast as in use and may start a timer. The close button, the action button and the
 * timer all lead to Hide, which clears the mark and starts the hide animation. The object stays
 * active until that animation reports its finish.
 */
#include "ui/notifications/UINotification.h"

#include "app/ComponentExtensions.h"
#include "app/RoutineExtensions.h"
#include "app/audio/AudioMngr.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnimator.h"
#include "ui/layout/RectTransformExtensions.h"
#include "ui/notifications/UINotificationMngr.h"
#include "ui/palettes/ColorPalette.h"

namespace Utilities::UI {

namespace {
// Right insets of the content text; SetValue picks one by whether the request has an action
// button.
constexpr float kInsetBesideAction = 190.0f;
constexpr float kInset = 20.0f;

std::string Translated(const std::string& id) {
    return engine::Localization::Get(id);
}
}  // namespace

void UINotification::OnCreated() {
    if (anim) {
        anim->OnAnimationFinish.Subscribe(*this, [this](bool shown) { Owner().SetActive(shown); });
    }
    if (closeButton)
        closeButton->onClick.AddPersistentListener([self = engine::Ref<UINotification>(this)] {
            if (self) self->Hide();
        });
}

void UINotification::SetValue(const UINotificationInfo& info) {
    duration = info.duration;
    // The texts land a frame later, once the toast's layout has settled.
    engine::Component* host = UINotificationMngr::Instance();
    // The toast's own object can still be inactive here, as Show activates it at the end, so the
    // manager hosts the wait when there is one.
    if (!host) host = this;
    RoutineExtensions::ExecuteNextFrame(
        *host, [self = engine::Ref<UINotification>(this), t = info.title, c = info.content] {
            // The toast may be removed during the wait while its host lives on.
            if (!self) return;
            if (self->title) self->title->text = Translated(t);
            if (self->content) self->content->text = c.empty() ? std::string() : Translated(c);
        });
    if (const ColorPalette* p = info.palette.get()) {
        if (title) title->color = p->textColor;
        if (content) content->color = p->textColor2;
        if (headerBckgrnd) headerBckgrnd->color = p->mainTone1;
        if (contentBckgrnd) contentBckgrnd->color = p->mainTone2;
    }
    audioClip = info.audio;

    const bool hasAction = !info.actionButtonText.empty();
    // The height is built anew from header and content, not added to the present one, so a reused
    // toast does not grow: a header of 40 and a content of 60 give 100, or 40 when the content is
    // hidden.
    if (rt) {
        const float w = rt->SizeDelta().x;
        const float h = headerRT ? headerRT->SizeDelta().y : 0.0f;
        float added = 0.0f;
        if (contentRT) {
            // An action button keeps the content area open even without a content text.
            const bool shown = hasAction || !info.content.empty();
            contentRT->Owner().SetActive(shown);
            if (shown) added = contentRT->SizeDelta().y;
        }
        rt->SetSizeDelta({w, h + added});
    }
    if (const ColorPalette* p = info.palette.get()) {
        if (actionButton && actionButton->targetGraphic)
            actionButton->targetGraphic->color = p->secondaryTone1;
        if (actionButtonLbl) actionButtonLbl->color = p->textColor;
        if (iconImg) iconImg->color = p->secondaryTone2;
        if (closeButton && closeButton->targetGraphic) closeButton->targetGraphic->color = p->secondaryTone2;
    }
    if (actionButton) {
        actionButton->Owner().SetActive(hasAction);
        if (hasAction) {
            if (actionButtonLblLoc) actionButtonLblLoc->SetId(info.actionButtonText);
            // Toasts are reused: without this, a press would also run the handlers of earlier
            // requests.
            actionButton->onClick.RemoveAllListeners();
            // The handler is copied into the listener, because `info` may be gone by the time the
            // button is pressed.
            actionButton->onClick.AddListener([handler = info.actionButtonHandler] {
                if (handler) handler();
            });
            actionButton->onClick.AddListener([self = engine::Ref<UINotification>(this)] {
                if (self) self->Hide();
            });
        }
    }
    if (content) {
        if (engine::RectTransform* contentRect = content->Rect())
            RectTransformExtensions::SetRight(*contentRect, hasAction ? kInsetBesideAction : kInset);
    }
    if (iconImg) {
        iconImg->Owner().SetActive(!info.icon.empty());
        iconImg->sprite = info.icon;
    }
    // For a toast still in use this returns at once, so the running timer keeps its old length.
    Show();
}

void UINotification::Show() {
    if (inUse_) return;
    // A finished hide left the object switched off, so it is activated before the animator and the
    // timer start.
    Owner().SetActive(true);
    inUse_ = true;
    if (anim) anim->Show();
    // At 0 or below no timer starts, and the toast stays until something else calls Hide.
    if (duration > 0) {
        HideEnumerator = StartRoutine(ComponentExtensions::Later(
            [self = engine::Ref<UINotification>(this)] {
                if (self) self->Hide();
            },
            duration));
    }
}

void UINotification::Hide() {
    if (!inUse_) return;
    // Without the stop, a toast closed by hand after 1 of its 5 seconds and then reused would be
    // hidden by the old timer 4 seconds later.
    StopRoutine(HideEnumerator);
    HideEnumerator = {};
    // The manager does not take back a toast that is marked as in use, so the mark must be gone by
    // the time the hide has finished and the cool-down is over.
    inUse_ = false;
    if (anim) anim->Hide();
}

UINotification& UINotification::PlayAudio(const Audio::ClipInfo& clip) {
    if (Utilities::Audio::AudioMngr::Audio* player =
            Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::UI))
        player->Play(clip);
    return *this;
}

}  // namespace Utilities::UI
