/*
 * Puts one touch marker in place, by screen point through its connector or by anchored position,
 * then replays its animation; a missing connector, transform or animator skips just that step.
 */
#include "match/feedback/FeedbackUI.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnimator.h"
#include "ui/connectors/UIScreenConnector.h"

void FeedbackUI::Show(glm::vec2 screen) {
    if (UIScreenConnector* c = connector.Get()) {
        c->Position = screen;
        c->SetPosition();
    }
    Play();
}

void FeedbackUI::ShowWithAnchored(glm::vec2 anchored) {
    if (auto* rt = Owner().GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(anchored);
    Play();
}

void FeedbackUI::Play() {
    if (!anim) return;
    anim->ForceSkipAnimation(false);
    anim->Show();
}
