#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/render/ShapeRenderer.h"

namespace engine {

// The look of one sprite of this game: a coloured shape.
struct ShapeSprite {
    ShapeRenderer::Shape shape = ShapeRenderer::Shape::Rectangle;
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};
    Color color = Color::White();
};

// The variants of every body part: a category (a part such as "Head") holds labels (its variants, in
// the order they were added), each a shape. Libraries are registered by name, so that templates and
// resolvers share one.
class SpriteLibrary {
public:
    void Add(const std::string& category, const std::string& label, ShapeSprite sprite);
    // The sprite of a (category, label), or null.
    const ShapeSprite* Get(const std::string& category, const std::string& label) const;
    // The labels of a category in order; empty for an unknown category.
    const std::vector<std::string>& Labels(const std::string& category) const;

    static void Register(const std::string& name, std::shared_ptr<const SpriteLibrary> library);
    // Null when no library has the name.
    static std::shared_ptr<const SpriteLibrary> Find(const std::string& name);
    static void ClearRegistry();

private:
    struct Category {
        std::vector<std::string> labels;
        std::map<std::string, ShapeSprite> sprites;
    };
    std::map<std::string, Category> categories_;
};

}  // namespace engine
