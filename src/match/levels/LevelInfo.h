#pragma once
#include <memory>
#include <string>
#include <vector>

#include "match/levels/Chapter.h"
#include "match/loading/GameLevelLoaderInfo.h"
#include "match/objectives/ObjectivesManager.h"
#include "platform/core/DataAsset.h"

// One level: its names and icon, the description of its match tree, and for story levels its
// objectives and unlockables. The place in the story (chapter, neighbours) is never filled.
class LevelInfo : public engine::DataAsset {
public:
    std::string id;
    std::string nameId;
    std::string descriptionId;
    std::string icon;
    ObjectivesManager objectives;
    // The level's unlockable assets; a won story match unlocks them.
    std::vector<std::string> unlockables;
    engine::AssetRef<GameLevelLoaderInfo> loader;

    int32_t IndexInChapter() const { return indexInChapter_; }
    void SetIndexInChapter(int32_t index) { indexInChapter_ = index; }
    const Chapter& GetChapter() const { return chapter_; }
    void SetChapter(Chapter chapter) { chapter_ = std::move(chapter); }
    const std::shared_ptr<LevelInfo>& PreviousLevel() const { return previous_; }
    void SetPreviousLevel(std::shared_ptr<LevelInfo> level) { previous_ = std::move(level); }
    const std::shared_ptr<LevelInfo>& NextLevel() const { return next_; }
    void SetNextLevel(std::shared_ptr<LevelInfo> level) { next_ = std::move(level); }

    // Completed, or the story level to play next.
    bool IsUnlocked() const;
    // The scene named by the loader description (empty without one).
    std::string SceneId() const;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("nameId", nameId);
        v("descriptionId", descriptionId);
        v("icon", icon);
        v("objectives", objectives);
        v("unlockables", unlockables);
        v("loader", loader);
        DataAsset::Fields(v);
    }

private:
    int32_t indexInChapter_ = 0;
    Chapter chapter_;
    std::shared_ptr<LevelInfo> previous_;
    std::shared_ptr<LevelInfo> next_;
};
