#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"
#include "progression/skins/SkinStyleAsset.h"

class PlayerController;
class PlayerAnimationBase;

// One skin: the template of a character's visible body (its root carries the animation component and
// the sprite resolvers of the body parts), where it sits inside the character, and its pictures.
class SkinInfo : public engine::DataAsset {
public:
    enum class ThumbnailType { Large = 0, Small = 1, Smaller = 2 };

    std::string id;
    engine::Template skinTemplate;  // "template"
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles in degrees
    glm::vec3 scale{1.0f};
    engine::AssetRef<SkinStyleAsset> style;
    engine::Template largeThumbnail;
    engine::Template smallThumbnail;
    engine::Template smallerThumbnail;

    // Null for a value that is no thumbnail type.
    const engine::Template* GetThumbnail(ThumbnailType type) const;

    // Builds the skin inside the character on a later frame and calls back with its animation
    // component, placed, bound to the character and styled. Returns at once. Nothing is called when the
    // character is gone by then; a skin without an animation component is destroyed again and logged.
    void Instantiate(PlayerController& player, std::function<void(PlayerAnimationBase&)> callback) const;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("template", skinTemplate);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("style", style);
        v("largeThumbnail", largeThumbnail);
        v("smallThumbnail", smallThumbnail);
        v("smallerThumbnail", smallerThumbnail);
        DataAsset::Fields(v);
    }
};
