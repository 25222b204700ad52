/*
 * Keeps one world button in step with two sources: the bounty progress, which unlocks it, and the
 * album selection, which marks it selected. Setup subscribes to both and then loads their present
 * values; each path ends in UI_Update, which draws the two flags. A click only asks for the
 * selection to change, and the selected look follows from the selection's own event.
 */
#include "ui/bounty/AlbumWorldSelectorUI.h"

#include "app/ColorHelper.h"
#include "app/ComponentExtensions.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/bounty/BountyManager.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"

int32_t AlbumWorldSelectorUI::WorldIndex() const {
    return world ? world->Index() : -1;
}

// The highest world reached is the bounty record's: it follows every world change.
void AlbumWorldSelectorUI::Setup(std::shared_ptr<SurvivalWorldInfo> shown) {
    world = std::move(shown);
    if (!world) return;
    engine::Ref<AlbumWorldSelectorUI> self(this);
    UserSelectionsSaver& selections = UserInfo::UserSelection();
    // Only the button that loses the selection and the one that gains it redraw: on a change from
    // 1 to 2, button 3 returns early. Clearing before setting leaves the button selected if both
    // indices are its own.
    selections.OnAlbumWorldIndexChange.Subscribe(*this, [self](int32_t old, int32_t now) {
        if (!self) return;
        const int32_t mine = self->WorldIndex();
        if (old != mine && now != mine) return;
        if (old == mine) self->isSelected = false;
        if (now == mine) self->isSelected = true;
        self->UI_Update();
    });
    BountyManager::Instance().OnWorldChange.Subscribe(*this, [self](int32_t, int32_t now) {
        // Reaching world 3 unlocks buttons 1, 2 and 3. No world change locks a button again.
        if (!self || now < self->WorldIndex()) return;
        self->isUnlocked = true;
        self->UI_Update();
    });
    const engine::Color picture = ColorHelper::ColorFromHex(world->Thumbnail());
    if (thumbnail && picture.a > 0.0f) thumbnail->color = picture;
    if (nameLoc) nameLoc->SetId(world->NameId());
    if (selectButton)
        selectButton->onClick.AddListener([self] {
            if (self) self->HandleClick();
        });
    BountyManager::Instance()._saver.Load(
        [self](std::shared_ptr<BountySaver::SaveData_v1> record) {
            if (!self || !record) return;
            // Or-ing with the present flag keeps an unlock that arrived by event while the record
            // was loading. The first draw from here waits until both the record and the album
            // world are known.
            self->isUnlocked = self->isUnlocked || record->unlockedWorldIndex >= self->WorldIndex();
            UserInfo::UserSelection().GetCurrentAlbumWorld(
                [self](int32_t album) {
                    if (!self) return;
                    self->isSelected = album == self->WorldIndex();
                    self->UI_Update();
                },
                {});
        },
        {});
}

// Exactly one of the three states holds at a time. Locked wins over selected, so a locked button
// does not look selected even if the album is on its world.
void AlbumWorldSelectorUI::UI_Update() {
    auto set = [](const engine::Ref<UIAnimator>& anim, bool shown) {
        if (!anim) return;
        if (shown) {
            anim->Show();
        } else {
            anim->Hide();
        }
    };
    set(m_lockedAnim, !isUnlocked);
    set(m_selectedAnim, isUnlocked && isSelected);
    set(m_defaultAnim, isUnlocked && !isSelected);
}

void AlbumWorldSelectorUI::HandleClick() {
    if (!isUnlocked || isSelected || selecting) return;
    // Blocks further clicks until either callback below clears it, so one button has at most one
    // request pending.
    selecting = true;
    engine::Ref<AlbumWorldSelectorUI> self(this);
    UserInfo::UserSelection().SetCurrentAlbumWorld(
        WorldIndex(),
        [self] {
            if (!self) return;
            self->selecting = false;
            ComponentExtensions::ExecuteLater(
                *self,
                [] {
                    // The menu is looked up when the delay ends, and only a successful change
                    // leads to it.
                    if (MenuNavigation* navigation = MenuNavigation::Instance())
                        navigation->ShowMenu("collectables.albums");
                },
                0.5f);
        },
        [self] {
            // After a failure the button can be clicked again.
            if (self) self->selecting = false;
        });
}
