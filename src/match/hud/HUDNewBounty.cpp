/*
 * Fills the banner from the current bounty when the bounty manager reports game setup, and leaves
 * its timing to the inherited countdown, whose start shows the animator and whose end is passed on
 * as an event. Outside a bounty match only the inherited setup runs.
 */
#include "match/hud/HUDNewBounty.h"

#include "app/ColorHelper.h"
#include "match/managers/GameManagerBounty.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/bounty/BountyAsset.h"
#include "ui/UIAnimator.h"

void HUDNewBounty::Setup() {
    CountdownUI::Setup();
    GameManagerBounty* bounty = GameManagerBounty::Instance();
    if (!bounty) return;  // the banner is only used in bounty matches
    engine::Ref<HUDNewBounty> self(this);
    bounty->OnGameSetup.Subscribe(*this, [self] {
        if (self) self->ShowBounty();
    });
}

void HUDNewBounty::ShowBounty() {
    GameManagerBounty* bounty = GameManagerBounty::Instance();
    const BountyAsset* current = bounty ? bounty->CurrentBounty.get() : nullptr;
    if (!current) return;
    if (nameLoc) nameLoc->SetId(current->nameId);
    // A bounty's thumbnail is its portrait's colour; an unreadable one keeps the template's.
    if (thumbnail) {
        const engine::Color portrait = ColorHelper::ColorFromHex(current->thumbnail);
        // Zero alpha is the mark of a failed read, so a portrait colour that is itself fully
        // transparent is ignored too.
        if (portrait.a > 0.0f) thumbnail->color = portrait;
    }
}

void HUDNewBounty::OnCountdownStart() {
    if (anim) anim->Show();
}

void HUDNewBounty::OnCountdownEnd() {
    OnFinish.Invoke();
}
