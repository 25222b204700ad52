#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

// Shows, on the ShapeRenderer of its object, the sprite of a library chosen by a category (the body
// part) and a label (the variant). A skin or a style changes the label; the body part stays.
class SpriteResolver : public Component {
public:
    std::shared_ptr<const SpriteLibrary> library;

    const std::string& GetCategory() const { return category_; }
    const std::string& GetLabel() const { return label_; }
    // Takes the pair and shows its sprite; a pair the library does not hold keeps the shape shown.
    void SetCategoryAndLabel(const std::string& category, const std::string& label);

    void OnCreated() override { Resolve(); }

private:
    void Resolve();
    std::string category_;
    std::string label_;
};

}  // namespace engine
