#pragma once
#include <memory>

#include "platform/core/Component.h"

class PaletteBase;

// Something the scene's palette repaints. It is on the manager's list while active; subscribing does not
// paint it: it keeps its colour until the next palette change.
class PaletteSubscriberBase : public engine::Component {
public:
    // Builder set-up: takes what it paints from its own object and subscribes.
    virtual void OnEditorReset() { Subscribe(); }
    virtual void HandlePaletteChange(const std::shared_ptr<PaletteBase>& palette) = 0;

    void Subscribe();
    void Unsubscribe();

    void OnActivated() override { Subscribe(); }
    void OnDeactivated() override { Unsubscribe(); }
    void OnRemoved() override { Unsubscribe(); }
};
