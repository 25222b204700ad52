/*
 * Puts this object on the manager's list and takes it off again. Both calls can be repeated:
 * subscribing looks for an existing entry first, and without a manager neither does anything.
 */
#include "ui/palettes/PaletteSubscriberBase.h"

#include <algorithm>

#include "ui/palettes/PaletteInstanceManager.h"

void PaletteSubscriberBase::Subscribe() {
    PaletteInstanceManager* manager = PaletteInstanceManager::Instance();
    if (!manager) return;
    auto& items = manager->items;
    if (std::none_of(items.begin(), items.end(), [this](const auto& s) { return s.Get() == this; }))
        items.emplace_back(this);
}

void PaletteSubscriberBase::Unsubscribe() {
    PaletteInstanceManager* manager = PaletteInstanceManager::Instance();
    if (!manager) return;
    // Entries whose subscriber is gone are swept out in the same pass.
    std::erase_if(manager->items, [this](const auto& s) { return s.Get() == this || !s; });
}
