/*
 * Keeps the current bounty's card and tries line up to date. The first tick and the change event
 * both lead to HandleChange, which sets up the card at once and refreshes the line when the number
 * of remaining tries arrives.
 */
#include "ui/bounty/CurrentBountyUI.h"

#include <string>

#include "platform/localization/Localization.h"
#include "platform/ui/Label.h"
#include "progression/bounty/BountyManager.h"
#include "ui/bounty/BountySelectorUI.h"

void CurrentBountyUI::OnFirstTick() {
    // Both tokens are set before the first ShowTries, so the line has values to fill in before any
    // answer comes.
    engine::Localization::SetToken("BOUNTY_TRIES_LEFT", "0");
    engine::Localization::SetToken("BOUNTY_TRIES", std::to_string(BountyManager::MaxTries));
    ShowTries();
    engine::Ref<CurrentBountyUI> self(this);
    changed_ = BountyManager::Instance().OnCurrentBountyChanged.Subscribe(
        *this, [self](int32_t world, int32_t index) {
            if (self) self->HandleChange(world, index);
        });
    BountyManager::Instance().GetCurrentBounty([self](std::shared_ptr<BountyAsset> bounty) {
        if (!self) return;
        if (bounty) {
            self->HandleChange(bounty->World, bounty->Index);
        } else {
            self->HandleChange(0, -1);
        }
    });
}

void CurrentBountyUI::HandleChange(int32_t world, int32_t index) {
    if (index == -1) return;
    engine::Localization::SetToken("BOUNTY_TRIES", std::to_string(BountyManager::MaxTries));
    engine::Ref<CurrentBountyUI> self(this);
    BountyManager::Instance().GetRemaningTries(
        [self](int32_t remaining) {
            // The token holds the tries used, not those left: with 5 tries and 2 remaining it
            // becomes 3. It has to be set before ShowTries reads the translation.
            engine::Localization::SetToken("BOUNTY_TRIES_LEFT",
                                           std::to_string(BountyManager::MaxTries - remaining));
            if (self) self->ShowTries();
        },
        {});
    if (BountySelectorUI* card = bountyUI.Get())
        card->Setup(BountyManager::DB()->GetBounty(world, index), {});
}

void CurrentBountyUI::ShowTries() {
    if (triesText) triesText->text = engine::Localization::Get(triesTextId);
}
