// The skins' pictures: a portrait of the duelist in each look's colours, drawn with the UI's shapes and
// filling whatever holds it.
#include <string>

#include "content/progression/ProgressionContent.h"
#include "content/shops/ShopContent.h"
#include "content/shops/ShopLook.h"
#include "content/ui/UiBuilder.h"
#include "platform/core/Templates.h"

namespace content::shops {

namespace {

// Draws each skin variant as flat coloured rectangles and registers one picture template per
// variant. The template's name is "Skin Thumbnail " plus the label, so labels have to differ.
// Positions are fractions of the holder, so the portrait scales with it.
void BuildPortrait(engine::SceneObject& root, const SkinVariant& v) {
    FillHolder(root);
    Panel(root, "Backdrop", Place::Fill(), Color::FromHex("#2a3b4e"))->raycastTarget = false;
    Part(root, "Legs", {0.36f, 0.02f}, {0.64f, 0.3f}, v.trousers);
    Part(root, "Torso", {0.3f, 0.28f}, {0.7f, 0.62f}, v.jacket);
    Part(root, "Belt", {0.3f, 0.3f}, {0.7f, 0.35f}, v.belt);
    Part(root, "Arm", {0.2f, 0.34f}, {0.3f, 0.6f}, v.jacket);
    Part(root, "Hand", {0.2f, 0.3f}, {0.3f, 0.36f}, v.skin);
    Part(root, "Head", {0.37f, 0.61f}, {0.63f, 0.8f}, v.skin);
    Part(root, "Eye", {0.54f, 0.7f}, {0.58f, 0.74f}, "#1d1d1d");
    // Half the brim's size is its width in the holder, spread evenly about the middle: 0.8 gives
    // 0.4, so it runs from 0.3 to 0.7.
    const float brim = 0.5f * v.brimSize.x;
    Part(root, "Brim", {0.5f - brim * 0.5f, 0.79f}, {0.5f + brim * 0.5f, 0.79f + v.brimSize.y * 0.4f}, v.hat);
    const float crown = 0.5f * v.hatSize.x;
    Part(root, "Hat", {0.5f - crown * 0.5f, 0.8f}, {0.5f + crown * 0.5f, 0.8f + v.hatSize.y * 0.5f}, v.hat);
}

}  // namespace

void RegisterSkinThumbnails() {
    for (const SkinVariant& v : SkinVariants()) {
        // The builder keeps its own copy, so it doesn't depend on the loop's reference when it
        // runs later.
        const SkinVariant variant = v;
        engine::Templates::Register(std::string("Skin Thumbnail ") + v.label,
                                    [variant](engine::SceneObject& root) { BuildPortrait(root, variant); });
    }
}

}  // namespace content::shops
