/*
 * Shows the text of a match's return message and hides it again after a delay.
 */
#include "ui/bounty/MatchMessageUI.h"

#include "app/ComponentExtensions.h"
#include "match/results/AfterGameScreenBounty.h"
#include "platform/ui/LocalizedLabel.h"
#include "ui/UIAnimator.h"

void MatchMessageUI::OnCreated() {
    engine::Ref<MatchMessageUI> self(this);
    AfterGameScreenBounty::OnReturnedWithMessage().Subscribe(*this, [self](const std::string& id) {
        if (self) self->ShowMessage(id);
    });
}

void MatchMessageUI::ShowMessage(const std::string& textId) {
    if (message) message->SetId(textId);
    if (anim) anim->Show();
    const int shown = ++shown_;
    engine::Ref<MatchMessageUI> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self, shown] {
            // Only the newest message's timer may hide the note. With 4 seconds, a second message
            // at second 3 survives the first timer at 4 and goes at 7.
            if (self && self->shown_ == shown && self->anim) self->anim->Hide();
        },
        seconds);
}
