#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine
class BountyWorldUI;

// The world map: the bounty worlds in catalogue order in one horizontal strip, joined by dotted lines
// and followed by the worlds still to come, scrolled so the current world stands in the middle. After a
// purchase the map closes half a second later unless the player can already afford the following world.
class BountyWorldsUIManager : public engine::Component {
public:
    engine::Ref<engine::RectTransform> container;  // the strip, laid out left to right
    engine::Template worldCardTemplate;
    engine::Template comingSoon;
    engine::Template dottedLineTemplate;
    engine::Template emptySpace;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<engine::RectTransform> m_content;  // not used
    float spacing = 50.0f;                         // between strip entries
    std::vector<engine::Ref<BountyWorldUI>> worldUIs;

    void OnFirstTick() override;
    // Builds the strip again: empty space, the worlds with dotted lines between, a dotted line, the
    // worlds to come and empty space.
    void GenerateUI();
    void UpdateScroll();
    // Centres the card of world `worldIndex` in the view as far as the strip's ends allow.
    void ScrollTo(int32_t worldIndex);
    void HandleWorldPurchase();

    // The scroll position (0 left end, 1 right end) that centres card i of n, from the entries' widths.
    struct Widths {
        float emptySpace = 0, card = 0, dottedLine = 0, comingSoon = 0, spacing = 0, viewport = 0;
    };
    static float ScrollPositionOf(int32_t i, int32_t n, const Widths& widths);
    // The strip's whole width for n worlds.
    static float ContentWidth(int32_t n, const Widths& widths);

private:
    void GoBackLater();
    Widths MeasureWidths() const;
};
