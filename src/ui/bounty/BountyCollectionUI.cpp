/*
 * Builds the album page for one world and keeps its counter current. GenerateUI drops the running
 * build, fetches the completed set and starts Build, which adds one sticker a frame and then
 * refreshes the count. The pending lists, the built_ position and the generating flag carry the
 * build's progress outside the routine, so that OnActivated can start a new one from there.
 */
#include "ui/bounty/BountyCollectionUI.h"

#include <fmt/format.h>

#include "app/ComponentExtensions.h"
#include "app/Helper.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/bounty/BountyManager.h"
#include "ui/bounty/BountyStickerUI.h"
#include "ui/menus/MainMenu.h"

void BountyCollectionUI::OnCreated() {
    engine::Ref<BountyCollectionUI> self(this);
    UserSelectionsSaver& selections = UserInfo::UserSelection();
    selections.GetCurrentAlbumWorld(
        [self](int32_t world) {
            if (self) self->GenerateUI(world);
        },
        {});
    selections.OnAlbumWorldIndexChange.Subscribe(*this, [self](int32_t old, int32_t now) {
        if (self && old != now) self->GenerateUI(now);
    });
    BountyManager::Instance().OnNewBountyCompleted.Subscribe(*this, [self](int32_t world, int32_t) {
        // Completions in other worlds do not change this page's count.
        if (!self || world != self->currentWorldIndex) return;
        // Counted half a second later on the main menu, which ticks while the page is hidden.
        engine::Component* host = MainMenu::Instance();
        if (!host) host = self.Get();
        ComponentExtensions::ExecuteLater(
            *host,
            [self] {
                if (self) self->UpdateBountyCount();
            },
            0.5f);
    });
}

void BountyCollectionUI::GenerateUI(int32_t worldIndex) {
    // The old build must stop before the page changes, or it would go on adding its stickers.
    // Clearing the flag keeps OnActivated from resuming it while the new completed set is awaited.
    StopRoutine(generator_);
    generating = false;
    currentWorldIndex = worldIndex;
    const BountiesDB::BountyWorld* world = BountyManager::DB()->GetWorld(worldIndex);
    // For an unknown world the index has already changed, but the title and stickers stay as they
    // were.
    if (!world) return;
    if (titleLoc && world->worldInfo) titleLoc->SetId(world->worldInfo->NameId());
    std::vector<std::shared_ptr<BountyAsset>> bounties;
    for (const auto& bounty : world->bounties)
        bounties.push_back(bounty.asset);
    engine::Ref<BountyCollectionUI> self(this);
    BountyManager::Instance().GetCompletedBountiesHash(
        [self, bounties](const std::set<BountyId>& completed) {
            if (!self) return;
            self->pendingBounties_ = bounties;
            self->pendingCompleted_ = completed;
            self->built_ = 0;
            self->generating = true;
            // On a hidden page nothing starts here; the flag and the pending data wait for
            // OnActivated.
            if (self->Owner().ActiveInHierarchy())
                self->generator_ = self->StartRoutine(self->Build(bounties, completed, 0));
        },
        {});
}

// A page hidden while it was being built goes on where it stopped.
void BountyCollectionUI::OnActivated() {
    // The running check keeps a second routine from adding the same stickers alongside the first.
    if (generating && !generator_.IsRunning())
        generator_ = StartRoutine(Build(pendingBounties_, pendingCompleted_, built_));
}

// The lists are taken by value because the routine lives on over many frames, after the caller's
// own copies are gone. `from` is the index of the first sticker still to build.
engine::Routine BountyCollectionUI::Build(std::vector<std::shared_ptr<BountyAsset>> bounties,
                                          std::set<BountyId> completed, size_t from) {
    // Only a fresh build clears the container; a resumed one must keep the stickers it already
    // has.
    if (from == 0) {
        if (container) Utilities::Helper::DestroyAllChildren(*container);
        co_await engine::NextFrame();
    }
    for (size_t i = from; i < bounties.size(); ++i) {
        if (container) {
            auto* sticker = Utilities::Helper::CreateFromTemplate<BountyStickerUI>(
                container.Get(), stickerTemplate, stickerTemplate.Name());
            // The sticker reads the set only during this call, so a pointer to the routine's own
            // copy is enough.
            if (sticker) sticker->Setup(bounties[i], &completed);
        }
        // Recorded before the wait, so a build stopped there does not repeat a sticker: after the
        // third one built_ is 3, and the resumed loop starts at index 3.
        built_ = i + 1;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    UpdateBountyCount();
    // Cleared last: if the page is hidden after its last sticker, the resumed build skips the loop
    // and still refreshes the count.
    generating = false;
}

void BountyCollectionUI::UpdateBountyCount() {
    const BountiesDB::BountyWorld* world = BountyManager::DB()->GetWorld(currentWorldIndex);
    const size_t total = world ? world->bounties.size() : 0;
    engine::Ref<BountyCollectionUI> self(this);
    BountyManager::Instance().GetCompletedBountiesList(
        [self, total](const std::vector<BountyId>& list) {
            if (!self) return;
            size_t count = 0;
            // The list spans worlds, so it is filtered: three entries of this world and two of
            // another, with eight bounties here, show " 3 / 8".
            for (const BountyId& id : list)
                count += id.worldIndex == self->currentWorldIndex ? 1 : 0;
            if (self->amountTxt) self->amountTxt->text = fmt::format(" {} / {}", count, total);
        },
        {});
}
