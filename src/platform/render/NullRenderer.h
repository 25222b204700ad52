#pragma once
#include <string>
#include <vector>

#include "platform/render/IRenderer.h"

namespace engine {

// Draws nothing and records what would have been drawn, for tests.
class NullRenderer : public IRenderer {
public:
    struct Command {
        enum class Kind { Clear, Rect, Polygon, Circle, Line, Text } kind;
        Color color;
        Rect rect;                        // Rect; bounds of the others
        std::vector<glm::vec2> points;    // Polygon, Line (two), Circle (centre)
        float size = 0;                   // Circle radius, Line width, Text size
        std::string text;
        std::optional<Rect> clip;  // the clip in force when it was drawn
    };

    NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Clear(Color color) override;
    void FillRect(Rect rect, Color color) override;
    void FillPolygon(const glm::vec2* points, int count, Color color) override;
    void FillCircle(glm::vec2 center, float radius, Color color) override;
    void Line(glm::vec2 from, glm::vec2 to, float width, Color color) override;
    void Text(std::string_view utf8, glm::vec2 origin, const TextStyle& style, Color color) override;
    glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void SetClip(std::optional<Rect> clip) override { clip_ = clip; }

    const std::vector<Command>& Commands() const { return commands_; }
    void ClearCommands() { commands_.clear(); }

private:
    void Push(Command command);
    int width_, height_;
    std::optional<Rect> clip_;
    std::vector<Command> commands_;
};

}  // namespace engine
