#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

// A text in its element's rectangle: aligned in nine ways, optionally wrapped at spaces, with the rich
// text markup of RichText. Sizes are canvas units, scaled with the canvas.
class Label : public Graphic {
public:
    using Alignment = TextAnchor;

    std::string text;
    float fontSize = 36.0f;
    bool bold = false;
    bool italic = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;
    bool wrap = false;
    float lineSpacing = 1.0f;

    // Texts let the pointer through to what lies under them unless asked otherwise.
    Label() { raycastTarget = false; }

    struct Piece {
        RichText::Run run;
        glm::vec2 size{0.0f};  // screen pixels
    };
    struct Line {
        std::vector<Piece> pieces;
        glm::vec2 size{0.0f};
    };
    // The lines as drawn at `scale` (screen pixels per canvas unit), `maxWidth` screen pixels wide.
    std::vector<Line> LayOut(IRenderer& renderer, float scale, float maxWidth) const;

protected:
    void DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool shadow) override;

private:
    struct Cache {
        const IRenderer* renderer = nullptr;
        std::string text;
        float fontSize = 0, scale = 0, maxWidth = 0;
        bool bold = false, italic = false, richText = false, wrap = false;
        std::vector<Line> lines;
    };
    Cache cache_;
};

}  // namespace engine
