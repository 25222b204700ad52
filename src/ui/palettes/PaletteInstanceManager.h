#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/palettes/PaletteBase.h"

class PaletteSubscriberBase;

// The scene's palette: pushes the current palette to every subscribed graphic and label, in the order
// they subscribed. The first manager of a scene wins; a later one removes itself (its object stays).
class PaletteInstanceManager : public engine::Component {
public:
    using PaletteEvent = engine::BoundEvent<const std::shared_ptr<PaletteBase>&>;

    std::vector<engine::Ref<PaletteSubscriberBase>> items;
    std::shared_ptr<PaletteBase> CurrentPalette;
    PaletteEvent onPaletteChange;

    // The instance; when there is none, the first manager among the scene's objects becomes it.
    static PaletteInstanceManager* Instance();

    // Every subscriber gets the palette, then onPaletteChange is raised.
    void HandleChange(const std::shared_ptr<PaletteBase>& palette);
    engine::Subscription SubscribeToPaletteChange(PaletteEvent::Handler listener);
    void UnsubscribeFromPaletteChange(engine::Subscription subscription);
    // The active subscribers of the scene, found again.
    void UpdateList();

    void OnCreated() override;
    void OnRemoved() override;

private:
    static inline engine::Ref<PaletteInstanceManager> _instance;
};
