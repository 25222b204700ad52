/*
 * Applies a list of sprite choices to a body through a map by category. The map is built from
 * sprites on first use, so code that edits sprites later must also drop it, as CreateStyle does.
 */
#include "progression/skins/SkinStyleAsset.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteResolver.h"

const std::map<std::string, SkinStyleAsset::SpriteItem>& SkinStyleAsset::DB() const {
    if (!built_) {
        for (const SpriteItem& item : sprites)
            db_.emplace(item.category, item);
        built_ = true;
    }
    return db_;
}

void SkinStyleAsset::SetStyle(engine::SceneObject& root) const {
    const auto& db = DB();
    for (engine::SpriteResolver* resolver : root.GetComponentsInChildren<engine::SpriteResolver>(false)) {
        auto it = db.find(resolver->GetCategory());
        if (it != db.end()) resolver->SetCategoryAndLabel(it->second.category, it->second.label);
    }
}

void SkinStyleAsset::CreateStyle(const std::vector<engine::SpriteResolver*>& resolvers) {
    for (const engine::SpriteResolver* resolver : resolvers) {
        if (resolver) sprites.push_back({resolver->GetCategory(), resolver->GetLabel()});
    }
    // The map may predate the items just added; the next DB() call rebuilds it from the full list.
    db_.clear();
    built_ = false;
}
