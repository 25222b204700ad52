/*
 * Lists the owned skin lines and keeps the list current. Lines already owned come from one request
 * to the saver, later ones from its change event, and both go through CreateContainer, which drops
 * repeats. Removal takes the id out of both collections, so the same line can be added again
 * later.
 */
#include "ui/shops/skins/PurchasedSkinsUI.h"

#include "app/Helper.h"
#include "platform/core/Engine.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/skins/SkinContainerSelectorUI.h"

void PurchasedSkinsUI::OnFirstTick() {
    auto* saver = SkinsUserManager::Instance().PurchaseManager.Saver();
    engine::Ref<PurchasedSkinsUI> self(this);
    saver->GetPurchasedContainers(
        [self](std::vector<Utilities::Shopping::PurchasableLevelsSaver::Container> owned, auto) {
            if (!self) return;
            for (const auto& container : owned)
                self->CreateContainer(container->ContainerId);
        },
        {});
    saver->OnContainerChange.Subscribe(*this,
                                       [this](const std::string& id, int32_t) { CreateContainer(id); });
    saver->OnContainerRemoved.Subscribe(*this, [this](const std::string& id) {
        containers.erase(id);
        if (auto it = selectors.find(id); it != selectors.end()) {
            // The Ref is tested because the button's object may already have been destroyed
            // elsewhere; the entry is erased in either case.
            if (it->second) engine::Engine::Destroy(*it->second);
            selectors.erase(it);
        }
    });
}

void PurchasedSkinsUI::CreateContainer(const std::string& containerId) {
    // The change event also comes when an owned line gains a level, and the first request may
    // report a line the event already brought. The insert fails for a known id, so each line gets
    // no second button.
    if (!containers.insert(containerId).second) return;
    auto container = SkinsUserManager::Instance().PurchaseManager.Saver()->GetContainer(containerId);
    if (!container) return;
    if (auto* selector = Utilities::Helper::CreateFromTemplate<SkinContainerSelectorUI>(
            m_skinsContainer.Get(), m_skinContainerUITemplate, "_child")) {
        selector->Setup(container);
        // Keeps the scene object rather than the component, since removal has to destroy the whole
        // button.
        selectors[containerId] = &selector->Owner();
    }
}
