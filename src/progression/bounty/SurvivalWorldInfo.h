#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/audio/ClipInfoOnDemand.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"

// One world of the bounty map (and of the survival map): its name, picture, price, soundtrack, menu art
// and the environment its matches are played in. Its index is its place in the catalogue.
class SurvivalWorldInfo : public engine::DataAsset {
public:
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
    // The price, parsed from `costStr` on first use and kept.
    const mpz_class& Cost() const;

    void Initialize(int32_t index) { _index = index; }
    // Makes one instance of the menu art (no parent) on a later frame and hands it over; none when the
    // world names no art that can be made.
    void CreateArtAsync(std::function<void(engine::SceneObject*)> onDone) const;

    template <class V>
    void Fields(V& v) {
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
