// The duelist's skins: the character's rigged body, whose shapes come from the "Duelist" sprite library,
// a variant (label) per part and look. A skin template picks a label for every part; a style changes
// some of them afterwards. A skin replaces the look its character template brings.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/combat/CombatContent.h"
#include "content/combat/ShapeBuilder.h"
#include "content/progression/ProgressionContent.h"
#include "platform/core/Templates.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteResolver.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::ShapeRenderer;
using engine::ShapeSprite;

}  // namespace

const std::vector<SkinVariant>& SkinVariants() {
    static const std::vector<SkinVariant> variants = {
        {"Classic", "#3f7fd9", "#283a55", "#1f2f4a", "#f0c8a0", "#2a211b", {0.42f, 0.24f}, {0.7f, 0.07f}},
        {"Crimson", "#c23b3b", "#4a2b2b", "#3b1d1d", "#f0c8a0", "#2a211b", {0.42f, 0.24f}, {0.7f, 0.07f}},
        {"Gold", "#d9b23f", "#5a4a1e", "#8a6d12", "#f0c8a0", "#3b2f10", {0.42f, 0.28f}, {0.74f, 0.08f}},
        {"Pirate", "#8c2f2f", "#e8e0cc", "#1b1b1b", "#e8b890", "#3a2a1a", {0.5f, 0.18f}, {0.92f, 0.1f}},
        {"Captain", "#1f3a6e", "#e8e0cc", "#111111", "#e8b890", "#d4af37", {0.56f, 0.22f}, {1.0f, 0.12f}},
        {"Ghost", "#cfe8e6", "#a9c7c4", "#7fa3a0", "#e6f2f1", "#7fa3a0", {0.5f, 0.18f}, {0.92f, 0.1f}},
        {"Ninja", "#1b1b22", "#1b1b22", "#b3262b", "#d8b08c", "#b3262b", {0.5f, 0.06f}, {0.56f, 0.05f}},
        {"Shadow", "#2d2140", "#1a1326", "#6a3fa0", "#c9a3e0", "#6a3fa0", {0.5f, 0.06f}, {0.56f, 0.05f}},
        {"Cowboy", "#9a6b3c", "#3b5a7a", "#6b4423", "#f0c8a0", "#3a2414", {0.4f, 0.22f}, {1.0f, 0.08f}},
        {"Sheriff", "#6b4f2a", "#2f2f2f", "#2b2b2b", "#f0c8a0", "#d4af37", {0.42f, 0.24f}, {1.04f, 0.09f}},
    };
    return variants;
}

namespace {

ShapeSprite Sprite(ShapeRenderer::Shape shape, glm::vec2 size, const char* color) {
    return {shape, size, {0.0f, 0.0f}, Color::FromHex(color)};
}

std::shared_ptr<const engine::SpriteLibrary> DuelistLibrary() {
    auto library = std::make_shared<engine::SpriteLibrary>();
    using S = ShapeRenderer::Shape;
    for (const SkinVariant& v : SkinVariants()) {
        library->Add("Leg", v.label, Sprite(S::Capsule, {0.2f, 0.68f}, v.trousers));
        library->Add("Torso", v.label, Sprite(S::Capsule, {0.56f, 0.95f}, v.jacket));
        library->Add("Belt", v.label, Sprite(S::Rectangle, {0.52f, 0.08f}, v.belt));
        library->Add("Head", v.label, Sprite(S::Circle, {0.52f, 0.52f}, v.skin));
        library->Add("Eye", v.label, Sprite(S::Circle, {0.08f, 0.08f}, "#1d1d1d"));
        library->Add("Hat Brim", v.label, Sprite(S::Rectangle, v.brimSize, v.hat));
        library->Add("Hat", v.label, Sprite(S::Rectangle, v.hatSize, v.hat));
        library->Add("Arm", v.label, Sprite(S::Capsule, {0.3f, 0.16f}, v.jacket));
        library->Add("Hand", v.label, Sprite(S::Circle, {0.15f, 0.15f}, v.skin));
    }
    return library;
}

// Which category of the library shows each named part of the rigged look.
const char* CategoryOf(const std::string& part) {
    static const std::pair<const char*, const char*> categories[] = {
        {"Trouser", "Leg"},
        {"Torso", "Torso"},
        {"Belt", "Belt"},
        {"Face", "Head"},
        {"Eye", "Eye"},
        {"Hat Brim", "Hat Brim"},
        {"Hat", "Hat"},
        {"Sleeve", "Arm"},
        {"Cuff", "Arm"},
        {"Back Arm Hand", "Hand"},
        {"Front Arm Hand", "Hand"},
    };
    for (const auto& [name, category] : categories) {
        if (part == name) return category;
    }
    return nullptr;
}

// Every drawn part below `o` shows its category's sprite of the label.
void Resolve(SceneObject& o, const std::shared_ptr<const engine::SpriteLibrary>& library, const char* label) {
    const char* category = CategoryOf(o.Name());
    if (category && o.GetComponent<ShapeRenderer>()) {
        auto* resolver = o.AddComponent<engine::SpriteResolver>();
        resolver->library = library;
        resolver->SetCategoryAndLabel(category, label);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Resolve(*o.Child(i), library, label);
}

// The duelist's body as a skin: the rigged look on the skin's root, which animates it inside the
// character that holds it.
void BuildSkin(SceneObject& root, const SkinVariant& v) {
    BuildRiggedLook(root, {v.jacket, v.trousers, v.hat});
    Resolve(root, engine::SpriteLibrary::Find("Duelist"), v.label);
}

}  // namespace

void RegisterSkinTemplates() {
    engine::SpriteLibrary::Register("Duelist", DuelistLibrary());
    for (const SkinVariant& v : SkinVariants()) {
        engine::Templates::Register(std::string("Duelist Skin ") + v.label,
                                    [&v](SceneObject& root) { BuildSkin(root, v); });
    }
}

}  // namespace content
