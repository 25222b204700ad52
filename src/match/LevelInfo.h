#pragma once
#include <string>

#include "platform/core/DataAsset.h"

// One level: its names and the description of the match it builds (the loader's template, for now the
// duel in the arena).
class LevelInfo : public engine::DataAsset {
public:
    struct Chapter {
        std::string id;
        std::string nameId;
        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("nameId", nameId);
        }
    };
    std::string id;
    std::string nameId;
    std::string descriptionId;
    std::string loader;  // the match's loader description
    Chapter chapter;

    const Chapter& GetChapter() const { return chapter; }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("nameId", nameId);
        v("descriptionId", descriptionId);
        v("loader", loader);
        v("Chapter", chapter);
        DataAsset::Fields(v);
    }
};
