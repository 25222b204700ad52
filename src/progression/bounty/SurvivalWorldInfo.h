#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/audio/ClipInfoOnDemand.h"
#include "meta/survival/SurvivalWorldSection.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"

// One world of the bounty map (and of the survival map): its name, picture, price, soundtrack, menu art
// and the environment its matches are played in. Its index is its place in the catalogue.
class SurvivalWorldInfo : public engine::DataAsset {
public:
    std::vector<engine::AssetRef<SurvivalWorldSection>> m_sections;  // the survival map's sections
    bool _unlocked = false;
    int32_t _index = 0;
    engine::Template _environmentOverride;  // none: the level's own environment
    engine::Template _art;                  // the world's menu background
    Utilities::Audio::ClipInfoOnDemand _ost;
    std::string nameId;
    std::string thumbnail;
    std::string costStr;

    const Utilities::Audio::ClipInfoOnDemand& Ost() const { return _ost; }
    bool Unlocked() const { return _unlocked; }
    int32_t Index() const { return _index; }
    const std::string& Thumbnail() const { return thumbnail; }
    const std::string& NameId() const { return nameId; }
    const std::vector<engine::AssetRef<SurvivalWorldSection>>& Sections() const { return m_sections; }
    // The price, parsed from `costStr` on first use and kept.
    const mpz_class& Cost() const;

    // Sets the index and numbers the survival sections: each learns its world, its place and how many
    // of the world's levels come before it.
    void Initialize(int32_t index);
    // Makes one instance of the menu art (no parent) on a later frame and hands it over; none when the
    // world names no art that can be made.
    void CreateArtAsync(std::function<void(engine::SceneObject*)> onDone) const;

    template <class V>
    void Fields(V& v) {
        v("m_sections", m_sections);
        v("_unlocked", _unlocked);
        v("_index", _index);
        v("_environmentOverride", _environmentOverride);
        v("_art", _art);
        v("_ost", _ost);
        v("nameId", nameId);
        v("thumbnail", thumbnail);
        v("costStr", costStr);
        DataAsset::Fields(v);
    }

private:
    mutable mpz_class cost;
    mutable bool hasCost = false;
};
