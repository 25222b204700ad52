/*
 * An entry for one weapon line, which marks itself as selected or merely unlocked as the current
 * weapon changes. Setup subscribes to the saver and the weapon manager and then reads the present
 * state through the same WeaponChange; a press asks for the line's owned level and sets it as
 * current, and the resulting change event moves the mark. Removed ends this cycle by dropping the
 * container, which the other handlers test first.
 */
#include "ui/shops/weapons/WeaponContainerSelectorUI.h"

#include "combat/weapons/WeaponInfoBase.h"
#include "platform/core/Engine.h"
#include "progression/weapons/WeaponsManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/weapons/WeaponIcon.h"

using shops::SetLook;

// Expects a non-null line, since its ContainerId is read here without a check.
void WeaponContainerSelectorUI::Setup(std::shared_ptr<Utilities::Shopping::PurchasableLevelContainer> line) {
    container = std::move(line);
    WeaponsManager& weapons = WeaponsManager::Instance();
    purchaser = &weapons.PurchaseManager;
    SetLook(m_unlockedAnim, true);
    SetLook(m_selectedAnim, false);
    if (m_selectButton) {
        engine::Ref<WeaponContainerSelectorUI> self(this);
        // The subscription is kept so that Removed can detach exactly this listener.
        click_ = m_selectButton->onClick.AddListener([self] {
            if (self) self->SelectWeapon();
        });
    }
    SetLook(m_showingAnim, true);
    purchaser->Saver()->OnContainerRemoved.Subscribe(*this, [this](const std::string& id) {
        if (container && id == container->ContainerId) Removed();
    });
    weapons.OnWeaponChange.Subscribe(
        *this, [this](const WeaponsManager::WeaponPtr& old, const WeaponsManager::WeaponPtr& now) {
            WeaponChange(old, now);
        });
    engine::Ref<WeaponContainerSelectorUI> self(this);
    WeaponsManager::GetCurrentWeapon(
        [self](const WeaponsManager::WeaponPtr& weapon) {
            // Null stands for the old weapon, as there is no earlier selection to unmark.
            if (self) self->WeaponChange(nullptr, weapon);
        },
        {}, false);
    purchaser->Saver()->GetContainerLevel(
        container->ContainerId,
        [self](const Utilities::Shopping::PurchasableLevelContainer::Level& owned) {
            if (self) shops::weapons::ShowIcon(self->m_icon.Get(), shops::weapons::WeaponOf(owned));
        },
        {});
}

bool WeaponContainerSelectorUI::Belongs(const std::shared_ptr<WeaponInfoBase>& weapon) const {
    // Compares the line objects themselves, not their ids, so the container given to Setup must be
    // the one FindItem returns.
    return weapon && container && purchaser->FindItem(weapon->id).first == container;
}

void WeaponContainerSelectorUI::WeaponChange(const std::shared_ptr<WeaponInfoBase>& old,
                                             const std::shared_ptr<WeaponInfoBase>& now) {
    if (!container) return;
    isSelected = false;
    // The old weapon is handled before the new one. When an upgrade stays within this line, both
    // belong to it: the mark is taken off here and put back below, so the entry ends up selected.
    if (old && Belongs(old)) {
        SetLook(m_unlockedAnim, true);
        SetLook(m_selectedAnim, false);
    }
    if (Belongs(now)) {
        isSelected = true;
        SetLook(m_selectedAnim, true);
        SetLook(m_unlockedAnim, false);
    }
}

void WeaponContainerSelectorUI::SelectWeapon() {
    // settingWeapon covers the whole wait for the owned level and the weapon change, so repeated
    // presses start nothing new.
    if (!container || isSelected || settingWeapon) return;
    settingWeapon = true;
    engine::Ref<WeaponContainerSelectorUI> self(this);
    // Passed to every ending: no owned level, weapon set, or an error. Leaving one out would block
    // the button for good.
    auto stop = [self] {
        if (self) self->settingWeapon = false;
    };
    purchaser->Saver()->GetContainerLevel(
        container->ContainerId,
        [stop](const Utilities::Shopping::PurchasableLevelContainer::Level& owned) {
            if (!owned) return stop();
            WeaponsManager::SetCurrentWeapon(owned->Id(), stop, stop);
        },
        stop);
}

void WeaponContainerSelectorUI::Removed() {
    if (m_selectButton) m_selectButton->onClick.RemoveListener(click_);
    // From here on, weapon changes and presses find no container and return.
    container = nullptr;
    SetLook(m_showingAnim, false);
    // An inactive entry is destroyed at once; an active one stays for its closing look.
    if (!Owner().ActiveInHierarchy()) {
        engine::Engine::Destroy(Owner());
    } else {
        StartRoutine(DestroyLater());
    }
}

engine::Routine WeaponContainerSelectorUI::DestroyLater() {
    // Leaves half a second between switching off m_showingAnim and destroying the object.
    co_await engine::WaitForSeconds(0.5f);
    engine::Engine::Destroy(Owner());
}
