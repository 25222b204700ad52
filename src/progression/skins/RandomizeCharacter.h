#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteResolver.h"

// Prepared looks of an enemy's body: each set holds one sprite choice per resolver of the body, and a
// match applies one set. The sets are prepared when the template is authored.
class RandomizeCharacter : public engine::Component {
public:
    struct SpriteItem {
        std::string label;
        std::string category;
        engine::Ref<engine::SpriteResolver> resolver;
    };
    struct Character {
        std::vector<SpriteItem> items;
    };

    std::shared_ptr<const engine::SpriteLibrary> m_library;
    std::vector<engine::Ref<engine::SpriteResolver>> m_resolvers;
    std::vector<Character> characters;

    // Applies the set of that 0-based index; an index outside the sets does nothing.
    void SetCharacter(int index);
    int Count() const { return static_cast<int>(characters.size()); }

    // Authoring: `amount` new sets, the first one the body's current look when asked.
    void FillRandomList(int amount, bool useFirstAsDefault);
    Character GetDefaultCharacter() const;
    // A label drawn uniformly from the library for each resolver's category; a category without labels
    // keeps the resolver's current one.
    Character GetRandomCharacter() const;
};
