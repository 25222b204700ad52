#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"

class LevelInfo;

// A chapter of the story: its names, icon and levels. A value record, copied whole.
struct Chapter {
    std::string id;
    std::string nameId;
    std::string descriptionId;
    std::string icon;  // the sprite's name
    std::vector<engine::AssetRef<LevelInfo>> levels;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("nameId", nameId);
        v("descriptionId", descriptionId);
        v("icon", icon);
        v("levels", levels);
    }
};
