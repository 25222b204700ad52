#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

// Tints every active UI graphic on its object and below in one colour, children added later included
// (the bounty screens tint their difficulty display this way).
class ChangeColorOfChildren : public engine::Component {
public:
    engine::Color Tint() const { return tint; }
    // Applies at once.
    void Tint(engine::Color value);
    void TintEverything();

    void OnCreated() override { TintEverything(); }
    void OnChildrenChanged() override { TintEverything(); }

    engine::Color tint = engine::Color::White();
};
