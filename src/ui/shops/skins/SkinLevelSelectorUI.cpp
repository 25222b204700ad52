/*
 * Shows one level of a line as locked, owned or current. Setup stores the line and level,
 * subscribes to skin and ownership events and draws the first state. Ownership events go through
 * EvaluateOwnership, which asks the saver how far the line is owned, and its answer sets
 * isPurchased and calls Looks. Looks in turn asks for the current skin before lighting the
 * selected look.
 */
#include "ui/shops/skins/SkinLevelSelectorUI.h"

#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/skins/SkinPicture.h"

using shops::SetLook;

// Both line and level must be non-null, as they are used without a test below. They are stored
// before the subscriptions because the handlers read them.
void SkinLevelSelectorUI::Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> line,
                                Utilities::Shopping::PurchasableLevelContainer::Level level) {
    container = std::move(line);
    skin = std::move(level);
    SkinsUserManager& skins = SkinsUserManager::Instance();
    skins.OnSkinChange.Subscribe(
        *this, [this](const std::shared_ptr<SkinInfo>& old, const std::shared_ptr<SkinInfo>& now) {
            isSelected = false;
            const std::string id = skin->Id();
            const bool oldIsMine = old && old->id == id;
            const bool newIsMine = now && now->id == id;
            // On a move from level 1 to level 2, the selectors of both levels redraw, one to go
            // dark and one to light up; the others have nothing to change and stop here.
            if (!oldIsMine && !newIsMine) return;
            isSelected = newIsMine;
            EvaluateOwnership(container->ContainerId, skin->LevelIndex);
        });
    auto* saver = skins.PurchaseManager.Saver();
    saver->OnContainerChange.Subscribe(
        *this, [this](const std::string& id, int32_t level) { EvaluateOwnership(id, level); });
    // A line taken back leaves every level locked.
    saver->OnContainerRemoved.Subscribe(*this, [this](const std::string& id) {
        if (container && id == container->ContainerId) {
            isPurchased = false;
            Looks();
        }
    });
    EvaluateOwnership(container->ContainerId, skin->LevelIndex);
    shops::skins::ShowPicture(m_image.Get(), shops::skins::SkinOf(skin), SkinInfo::ThumbnailType::Smaller);
    if (m_selectSkinBtn) {
        engine::Ref<SkinLevelSelectorUI> self(this);
        m_selectSkinBtn->onClick.AddListener([self] {
            if (self) self->SelectSkin();
        });
    }
}

void SkinLevelSelectorUI::EvaluateOwnership(const std::string& containerId, int32_t levelIndex) {
    if (!container || containerId != container->ContainerId) return;
    // A taken-back purchase lowers the line below this level; re-read for every level at or above it.
    if (levelIndex != skin->LevelIndex && !(isPurchased && levelIndex < skin->LevelIndex)) return;
    engine::Ref<SkinLevelSelectorUI> self(this);
    SkinsUserManager::Instance().PurchaseManager.Saver()->GetContainerLevel(
        containerId,
        [self](const Utilities::Shopping::PurchasableLevelContainer::Level& owned) {
            if (!self) return;
            // Owning a level counts as owning those below it: with level 3 owned, levels 1 to 3
            // are purchased. No owned level at all gives false.
            self->isPurchased = owned && owned->LevelIndex >= self->skin->LevelIndex;
            self->Looks();
        },
        {});
}

void SkinLevelSelectorUI::Looks() {
    if (isPurchased) {
        SetLook(m_lockedAnim, false);
        // Turned off first because whether this skin is current is known only in the callback,
        // which lights it again if the ids match.
        SetLook(m_selectedAnim, false);
        SetLook(m_purchasedAnim, true);
        engine::Ref<SkinLevelSelectorUI> self(this);
        SkinsUserManager::Instance().GetCurrentSkin(
            [self](const std::shared_ptr<SkinInfo>& current) {
                if (self) SetLook(self->m_selectedAnim, current && current->id == self->skin->Id());
            },
            {});
    } else {
        SetLook(m_lockedAnim, true);
        SetLook(m_selectedAnim, false);
        SetLook(m_purchasedAnim, false);
    }
}

void SkinLevelSelectorUI::SelectSkin() {
    // Ownership is not tested here but left to the manager's call below, so a press on a locked
    // level is passed on too.
    if (isSelected || !skin) return;
    // Only an owned skin becomes current.
    SkinsUserManager::Instance().SetCurrentSkinWithPurchaseConfirmation(skin->Id(), {}, {});
}
