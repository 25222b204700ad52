#pragma once

namespace engine {
class IRenderer;
}

namespace devtools {

class DuelReferee;

// Draws each side's health, weapon and magazine over its stack, the fight clock and the outcome.
void DrawDuelHud(engine::IRenderer& renderer, const DuelReferee& referee);

}  // namespace devtools
