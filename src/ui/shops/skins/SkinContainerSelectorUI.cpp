/*
 * Drives the button of one skin line. Setup binds the line and subscribes to two sources:
 * ownership changes redraw the icon through UpdateIcon, and skin changes move the lit look through
 * SkinChange. A press goes to SelectSkin, which asks the saver for the line's owned level and
 * makes that skin current; the lit look then follows from the skin event, not from the press.
 */
#include "ui/shops/skins/SkinContainerSelectorUI.h"

#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/skins/SkinPicture.h"

using shops::SetLook;

void SkinContainerSelectorUI::OnCreated() {
    if (m_selectBtn) {
        engine::Ref<SkinContainerSelectorUI> self(this);
        m_selectBtn->onClick.AddListener([self] {
            if (self) self->SelectSkin();
        });
    }
    // The starting look is unlit. SkinChange turns the lit look off only for an old skin of this
    // line, so the first call from Setup, with no old skin, builds on this state.
    SetLook(m_unlockedAnim, true);
    SetLook(m_selectedAnim, false);
}

void SkinContainerSelectorUI::Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> line) {
    container = std::move(line);
    SkinsUserManager& skins = SkinsUserManager::Instance();
    skins.PurchaseManager.Saver()->OnContainerChange.Subscribe(*this, [this](const std::string& id, int32_t) {
        if (container && id == container->ContainerId) UpdateIcon();
    });
    skins.OnSkinChange.Subscribe(
        *this, [this](const std::shared_ptr<SkinInfo>& old, const std::shared_ptr<SkinInfo>& now) {
            SkinChange(old, now);
        });
    engine::Ref<SkinContainerSelectorUI> self(this);
    // The event reports only later changes, so the skin that is current now is asked for once and
    // passed in with no old skin.
    skins.GetCurrentSkin(
        [self](const std::shared_ptr<SkinInfo>& current) {
            if (self) self->SkinChange(nullptr, current);
        },
        {});
    UpdateIcon();
}

void SkinContainerSelectorUI::UpdateIcon() {
    if (!container) return;
    engine::Ref<SkinContainerSelectorUI> self(this);
    SkinsUserManager::Instance().PurchaseManager.Saver()->GetContainerLevel(
        container->ContainerId,
        [self](const Utilities::Shopping::PurchasableLevelContainer::Level& level) {
            // Without an owned level the icon stays as it was.
            if (self && level)
                shops::skins::ShowPicture(self->m_icon.Get(), shops::skins::SkinOf(level),
                                          SkinInfo::ThumbnailType::Small);
        },
        {});
}

// Old and new are judged separately. When the skin moves between two levels of this line, the
// first block turns the look off and the second turns it on again, so the button ends up lit and
// isSelected true.
void SkinContainerSelectorUI::SkinChange(const std::shared_ptr<SkinInfo>& old,
                                         const std::shared_ptr<SkinInfo>& now) {
    isSelected = false;
    if (old && shops::skins::Belongs(old, container)) {
        SetLook(m_unlockedAnim, true);
        SetLook(m_selectedAnim, false);
    }
    if (shops::skins::Belongs(now, container)) {
        isSelected = true;
        SetLook(m_selectedAnim, true);
        SetLook(m_unlockedAnim, false);
    }
}

void SkinContainerSelectorUI::SelectSkin() {
    // settingSkin blocks further presses until the running request has ended, so that quick
    // presses do not start several changes at once.
    if (!container || isSelected || settingSkin) return;
    settingSkin = true;
    engine::Ref<SkinContainerSelectorUI> self(this);
    // Every way out has to pass through here: a failed read, a missing level, and the success or
    // failure of the change. A path that missed it would leave the button dead.
    auto stop = [self] {
        if (self) self->settingSkin = false;
    };
    // The level is read at the time of the press, so a line that has gained a level since Setup
    // selects the newer one.
    SkinsUserManager::Instance().PurchaseManager.Saver()->GetContainerLevel(
        container->ContainerId,
        [stop](const Utilities::Shopping::PurchasableLevelContainer::Level& level) {
            if (!level) return stop();
            SkinsUserManager::Instance().SetCurrentSkin(level->Id(), stop, stop);
        },
        stop);
}
