/*
 * Keeps the list of subscribers and pushes a palette through it. HandleChange repaints the listed
 * subscribers before it raises onPaletteChange, so listeners run after the repaint. It passes on
 * the palette it is given and does not store it in CurrentPalette.
 */
#include "ui/palettes/PaletteInstanceManager.h"

#include <algorithm>

#include "app/SingleInstance.h"
#include "platform/core/Engine.h"
#include "ui/palettes/PaletteSubscriberBase.h"

PaletteInstanceManager* PaletteInstanceManager::Instance() {
    // A subscriber may ask before the manager's OnCreated has run, hence the search; it is
    // repeated on each call while no manager is found.
    if (!_instance) _instance = engine::Engine::FindObjectOfType<PaletteInstanceManager>();
    return _instance.Get();
}

void PaletteInstanceManager::OnCreated() {
    // A duplicate stops here and pushes no palette.
    if (!ClaimSingleInstance(_instance, *this)) return;
    HandleChange(CurrentPalette);
}

void PaletteInstanceManager::OnRemoved() {
    ReleaseSingleInstance(_instance, *this);
}

void PaletteInstanceManager::HandleChange(const std::shared_ptr<PaletteBase>& palette) {
    // A subscriber may unsubscribe (or be destroyed) while it repaints: walk a copy.
    const auto subscribers = items;
    for (const auto& subscriber : subscribers) {
        if (subscriber) subscriber->HandlePaletteChange(palette);
    }
    onPaletteChange.Invoke(palette);
}

engine::Subscription PaletteInstanceManager::SubscribeToPaletteChange(PaletteEvent::Handler listener) {
    return onPaletteChange.AddListener(std::move(listener));
}

void PaletteInstanceManager::UnsubscribeFromPaletteChange(engine::Subscription subscription) {
    onPaletteChange.RemoveListener(subscription);
}

void PaletteInstanceManager::UpdateList() {
    items.clear();
    for (PaletteSubscriberBase* subscriber : engine::Engine::FindObjectsOfType<PaletteSubscriberBase>()) {
        // From here on the repaint order is that of the search, not of subscribing.
        if (subscriber->IsActiveAndEnabled()) items.emplace_back(subscriber);
    }
}
