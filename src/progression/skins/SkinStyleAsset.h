#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"

namespace engine {
class SceneObject;
class SpriteResolver;
}  // namespace engine

// A table of sprite choices: for a body part (category), the variant (label) to show. Put on a skin
// after it is placed, and by a character creator after that (its choices win).
class SkinStyleAsset : public engine::DataAsset {
public:
    struct SpriteItem {
        std::string category;
        std::string label;
        template <class V>
        void Fields(V& v) {
            v("category", category);
            v("label", label);
        }
    };
    std::vector<SpriteItem> sprites;

    // Category to its item, built on first use and kept; a category listed twice counts once, first.
    const std::map<std::string, SpriteItem>& DB() const;
    // Every resolver on the root and its active descendants takes the item of its category; a resolver
    // whose category the style does not list keeps its sprite.
    void SetStyle(engine::SceneObject& root) const;
    // Appends each resolver's current choice, in order (an authoring operation).
    void CreateStyle(const std::vector<engine::SpriteResolver*>& resolvers);

    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
        DataAsset::Fields(v);
    }

private:
    mutable std::map<std::string, SpriteItem> db_;
    mutable bool built_ = false;
};
