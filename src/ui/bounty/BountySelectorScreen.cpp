/*
 * Presents the bounty offers as cards and turns the first click into the chosen bounty. Setup
 * creates the cards and ties each button to HandleSelection. That passes the choice to
 * BountyManager, and the callback plays the sound and animates the cards. After a pause the screen
 * hides and OnBountySelected carries the bounty to its listeners.
 */
#include "ui/bounty/BountySelectorScreen.h"

#include "app/ComponentExtensions.h"
#include "app/Helper.h"
#include "app/audio/AudioMngr.h"
#include "progression/bounty/BountyManager.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountySelectorUI.h"

namespace {
// Does nothing without a clip or without an SFX player, so sounds are optional for the screen.
void PlaySfx(const Utilities::Audio::ClipInfo& clip) {
    if (!clip.Clip()) return;
    if (auto* channel = Utilities::Audio::AudioMngr::TryPlayer(Utilities::Audio::AudioMngr::Type::SFX))
        channel->Play(clip);
}
}  // namespace

void BountySelectorScreen::Setup(const std::vector<std::shared_ptr<BountyAsset>>& bounties,
                                 std::function<void(std::shared_ptr<BountyAsset>)> onSelected) {
    if (anim) anim->Show();
    engine::Ref<BountySelectorScreen> self(this);
    for (const std::shared_ptr<BountyAsset>& bounty : bounties) {
        if (!bounty) continue;
        auto* card =
            Utilities::Helper::CreateFromTemplate<BountySelectorUI>(container.Get(), cardTemplate, "_child");
        if (!card) continue;
        selectors.emplace_back(card);
        // The handler shares ownership of its bounty and checks the screen before use, so a late
        // click on a card does not reach a destroyed screen.
        card->Setup(bounty, [self, bounty] {
            if (self) self->HandleSelection(bounty);
        });
    }
    PlaySfx(openSFX);
    if (onSelected) OnBountySelected.Subscribe(*this, std::move(onSelected));
    // Raised last, when the cards are filled and the caller's callback is subscribed.
    OnSetup.Invoke();
}

void BountySelectorScreen::HandleSelection(std::shared_ptr<BountyAsset> bounty) {
    if (bountySelected || !bounty) return;
    // Set before the request rather than in its callback, so a second click is refused while the
    // first is still being handled.
    bountySelected = true;
    engine::Ref<BountySelectorScreen> self(this);
    BountyManager::Instance().SelectBounty(bounty->Index, [self, bounty] {
        if (!self) return;
        PlaySfx(self->selectSFX);
        for (auto& card : self->selectors) {
            if (!card || !card->bounty) continue;
            // Cards are matched by the bounty's Index, not by pointer. The match plays its
            // selected animation and the others close.
            if (card->bounty->Index == bounty->Index) {
                if (card->selectedAnim) card->selectedAnim->Show();
            } else if (card->openAnim) {
                card->openAnim->Hide();
            }
        }
        // The second's delay leaves the card animations time to be seen before the screen hides
        // and listeners take over.
        ComponentExtensions::ExecuteLater(
            *self,
            [self, bounty] {
                if (!self) return;
                if (self->anim) self->anim->Hide();
                self->OnBountySelected.Invoke(bounty);
            },
            1.0f);
    });
}
