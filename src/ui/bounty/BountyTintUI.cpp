/*
 * Colours an offer card by how hard its bounty is for the current player. A new bounty on the card
 * or a change of player leads to SetTint, which asks PlayerInfoSaver for the difficulty; the
 * answer goes through GetTint, which picks one of three palettes, and Apply, which paints it.
 */
#include "ui/bounty/BountyTintUI.h"

#include "app/RoutineExtensions.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "ui/bounty/BountySelectorUI.h"

void BountyTintUI::OnCreated() {
    engine::Ref<BountyTintUI> self(this);
    if (BountySelectorUI* card = ui.Get()) {
        card->OnBountySet.Subscribe(*this, [self](std::shared_ptr<BountyAsset>) {
            if (self) self->SetTint();
        });
        // The card may have been filled before this component subscribed; that event is gone, so
        // the tint is requested directly.
        if (card->bounty) SetTint();
    }
    playerChanged_ = PlayerInfoSaver::OnPlayerChanged().Subscribe(*this, [self] {
        // The player's values settle over a few frames: the card re-tints five frames later.
        if (self && self->ui && self->ui->bounty)
            RoutineExtensions::ExecuteNextFrame(
                *self,
                [self] {
                    if (self) self->SetTint();
                },
                5);
    });
}

void BountyTintUI::OnRemoved() {
    // The subscription is dropped when the component is removed, so later player changes no longer
    // schedule a tint for it.
    PlayerInfoSaver::OnPlayerChanged().Unsubscribe(playerChanged_);
}

void BountyTintUI::SetTint() {
    // Without a card or a bounty there is nothing to rate, and the present colours stay.
    if (!ui || !ui->bounty) return;
    engine::Ref<BountyTintUI> self(this);
    PlayerInfoSaver::CalculateBountyDifficulty(*ui->bounty,
                                               [self](int32_t difficulty) {
                                                   if (self) self->Apply(self->GetTint(difficulty));
                                               },
                                               {});
}

// A difficulty of 1 or less gives the default tint, 2 the medium one, and 3 or more the danger
// one. The result refers to a member, so it must not be kept beyond this component's life.
const BountyTintUI::Tint& BountyTintUI::GetTint(int difficulty) const {
    if (difficulty == 2) return mediumTint;
    if (difficulty >= 3) return dangerTint;
    return defaultTint;
}

// Each target is optional, and missing ones are skipped, so card layouts may leave some out.
void BountyTintUI::Apply(const Tint& tint) {
    if (background) background->color = tint.backgroundColor;
    if (acceptedText) acceptedText->color = tint.acceptedTextColor;
    if (image) image->color = tint.imageColor;
    for (auto& divider : dividers) {
        if (divider) divider->color = tint.dividerColor;
    }
    for (auto& text : texts) {
        if (text) text->color = tint.textColor;
    }
    if (tintDifficulty) {
        // The graphics are looked up on each call because the card's Setup replaces its icons. The
        // dangerColor field comes from whichever palette was picked, not only from dangerTint.
        for (engine::Graphic* graphic : tintDifficulty->GetComponentsInChildren<engine::Graphic>(true))
            graphic->color = tint.dangerColor;
    }
}
