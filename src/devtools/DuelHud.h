#pragma once

#include <glm/vec2.hpp>

#include "devtools/DuelTypes.h"

namespace engine {
class IRenderer;
}

namespace devtools {

class DuelReferee;

// Where a side's readout (its health bar with the weapon line under it) lies, in window pixels with y
// up. The readouts stand side by side in the middle, just under the match HUD's top strip (coins, the
// enemy's name, the pause button), so neither covers the other; the fight clock sits under them.
struct DuelReadoutBox {
    glm::vec2 lo, hi;
};
DuelReadoutBox DuelReadout(DuelSide side, float width, float height);
glm::vec2 DuelClockCentre(float width, float height);

// Draws each side's health, weapon and magazine, the fight clock and the outcome.
void DrawDuelHud(engine::IRenderer& renderer, const DuelReferee& referee);

}  // namespace devtools
