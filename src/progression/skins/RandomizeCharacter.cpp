/*
 * Prepares sets of sprite choices for a body and applies one of them. FillRandomList builds the
 * sets from the resolvers' current look and the library without changing the body; SetCharacter is
 * what changes it.
 */
#include "progression/skins/RandomizeCharacter.h"

#include "platform/core/Random.h"

void RandomizeCharacter::SetCharacter(int index) {
    if (index < 0 || index >= Count()) return;
    for (const SpriteItem& item : characters[static_cast<size_t>(index)].items) {
        // The item lists its label first, while the resolver takes the category first.
        if (item.resolver) item.resolver->SetCategoryAndLabel(item.category, item.label);
    }
}

void RandomizeCharacter::FillRandomList(int amount, bool useFirstAsDefault) {
    characters.clear();
    if (useFirstAsDefault) {
        characters.push_back(GetDefaultCharacter());
        // The default look counts towards the amount: 5 gives it plus 4 random sets. An amount of
        // 0 still yields the default.
        --amount;
    }
    for (int i = 0; i < amount; ++i)
        characters.push_back(GetRandomCharacter());
}

RandomizeCharacter::Character RandomizeCharacter::GetDefaultCharacter() const {
    Character c;
    for (const auto& resolver : m_resolvers) {
        if (resolver) c.items.push_back({resolver->GetLabel(), resolver->GetCategory(), resolver});
    }
    return c;
}

RandomizeCharacter::Character RandomizeCharacter::GetRandomCharacter() const {
    Character c;
    for (const auto& resolver : m_resolvers) {
        if (!resolver) continue;
        // The fallback when there is no library or the category has no labels, so the set still
        // covers this resolver.
        std::string label = resolver->GetLabel();
        if (m_library) {
            const auto& labels = m_library->Labels(resolver->GetCategory());
            if (!labels.empty())
                label =
                    labels[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(labels.size())))];
        }
        c.items.push_back({label, resolver->GetCategory(), resolver});
    }
    return c;
}
