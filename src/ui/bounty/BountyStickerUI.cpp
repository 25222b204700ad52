/*
 * Shows one bounty as a sticker and reveals it once the bounty counts as completed. The Setup with
 * a set settles the completed flag, fetching the set first if none was given, and hands over to
 * the other Setup, which fills the images and subscribes to completions. After that, a matching
 * event alone is enough to reveal the sticker.
 */
#include "ui/bounty/BountyStickerUI.h"

#include "app/ColorHelper.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/bounty/BountyManager.h"
#include "ui/UIAnimator.h"

void BountyStickerUI::Setup(std::shared_ptr<BountyAsset> bounty, const std::set<BountyId>* completed) {
    if (!bounty) return;
    if (!completed) {
        engine::Ref<BountyStickerUI> self(this);
        BountyManager::Instance().GetCompletedBountiesHash(
            [self, bounty](const std::set<BountyId>& set) {
                // The set's address is used only inside this nested call, which does not store it.
                if (self) self->Setup(bounty, &set);
            },
            {});
        return;
    }
    // World and index together identify a bounty; the index alone is not used as the key.
    isCompleted = completed->count(BountyId{bounty->World, bounty->Index}) > 0;
    Setup(std::move(bounty));
}

void BountyStickerUI::Setup(std::shared_ptr<BountyAsset> bounty) {
    currentBounty = std::move(bounty);
    if (!currentBounty) return;
    if (nameLoc) nameLoc->SetId(currentBounty->nameId);
    const engine::Color portrait = ColorHelper::ColorFromHex(currentBounty->thumbnail);
    for (auto* image : {thumbnail1.Get(), thumbnail2.Get()}) {
        if (image && portrait.a > 0.0f) image->color = portrait;
    }
    UI_Update();
    // A sticker set up again must not subscribe twice. The handler compares with currentBounty, so
    // the one subscription also serves a bounty assigned later.
    if (hasEvents) return;
    engine::Ref<BountyStickerUI> self(this);
    completed_ =
        BountyManager::Instance().OnBountyCompleted.Subscribe(*this, [self](int32_t world, int32_t index) {
            if (self) self->HandleBountyCompletion(world, index);
        });
    hasEvents = true;
}

void BountyStickerUI::UI_Update() {
    // There is no Hide branch, so clearing the flag would not cover a revealed sticker.
    if (isCompleted && stickerAnim) stickerAnim->Show();
}

void BountyStickerUI::HandleBountyCompletion(int32_t world, int32_t index) {
    if (!currentBounty || currentBounty->World != world || currentBounty->Index != index) return;
    isCompleted = true;
    UI_Update();
}
