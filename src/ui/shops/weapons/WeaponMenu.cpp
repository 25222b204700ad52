/*
 * Builds the selection list from the saver's purchased lines and keeps it in step with them. The
 * first load and later change events both go through CreateEntry, and _containers remembers which
 * lines already have an entry.
 */
#include "ui/shops/weapons/WeaponMenu.h"

#include <algorithm>

#include "app/Helper.h"
#include "progression/weapons/WeaponsManager.h"
#include "ui/shops/weapons/WeaponContainerSelectorUI.h"

namespace HUD {

void WeaponMenu::Setup() {
    // A second call would subscribe everything again.
    if (hasEvents) return;
    if (m_menu && m_menu->animator) {
        m_menu->animator->OnAnimationFinish.Subscribe(*this, [this](bool shown) {
            if (shown && m_scroll) m_scroll->SetVerticalNormalizedPosition(1.0f);
        });
    }
    auto* saver = WeaponsManager::Instance().PurchaseManager.Saver();
    saver->OnContainerChange.Subscribe(*this, [this](const std::string& id, int32_t) { CreateEntry(id); });
    // The entry removes itself; forgetting the id here lets the same line get a new entry later.
    saver->OnContainerRemoved.Subscribe(*this, [this](const std::string& id) { _containers.erase(id); });
    hasEvents = true;
    engine::Ref<WeaponMenu> self(this);
    saver->GetPurchasedContainers(
        [self](std::vector<Utilities::Shopping::PurchasableLevelsSaver::Container> owned, auto) {
            if (!self) return;
            // Ids are compared as text, so w10 comes before w2.
            std::sort(owned.begin(), owned.end(),
                      [](const auto& a, const auto& b) { return a->ContainerId < b->ContainerId; });
            for (const auto& line : owned)
                self->CreateEntry(line->ContainerId);
        },
        {});
}

void WeaponMenu::CreateEntry(const std::string& lineId) {
    // Change events may also come for a line already listed, such as after an upgrade, and must
    // not add it twice.
    if (_containers.count(lineId)) return;
    auto line = WeaponsManager::Instance().PurchaseManager.Saver()->GetContainer(lineId);
    if (!line) return;
    if (auto* entry = Utilities::Helper::CreateFromTemplate<WeaponContainerSelectorUI>(
            m_container.Get(), m_weaponUI, "Weapon_" + lineId)) {
        entry->Setup(line);
        // Recorded only once an entry exists, so a failed creation is tried again at the next
        // change.
        _containers.insert(lineId);
    }
}

}  // namespace HUD
