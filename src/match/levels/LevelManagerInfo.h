#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/levels/Chapter.h"
#include "match/levels/LevelInfo.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Event.h"

// The level registry: the one entry point that starts, restarts or ends a match. It knows the open
// level, builds a level's match tree under a new root "Level Loader" and announces loading and
// unloading. It lives for the whole run. The story side (chapters, level lookup, completed levels) is
// carried but inert: the game never calls Intialize, the lookup by id finds nothing and no level is
// ever completed.
class LevelManagerInfo : public engine::DataAsset {
public:
    using LevelPtr = std::shared_ptr<LevelInfo>;

    LevelManagerInfo() = default;
    // A copy takes the editor data only: no listeners, no open level.
    LevelManagerInfo(const LevelManagerInfo& other) : DataAsset(other), m_chapters(other.m_chapters) {}
    LevelManagerInfo& operator=(const LevelManagerInfo&) = delete;
    ~LevelManagerInfo() override { Unlink(); }

    std::vector<Chapter> m_chapters;
    engine::Event<const LevelPtr&> OnLoadLevel;
    engine::Event<const LevelPtr&> OnUnloadLevel;

    // The registry named by GameValues; none when the game data names none.
    static LevelManagerInfo* Instance();
    // The same, reading the game data first when it is not read yet (tools and tests that start no
    // App). Throws when the game data names no registry.
    static LevelManagerInfo& Require();

    // Closes the open level, opens this one and starts building its match tree (the first step runs
    // in this call). A tree still standing is left alone: ending a match removes it.
    void LoadLevel(const LevelPtr& level);
    void UnloadLevel();
    // Unload and load the open level again; nothing without one.
    void RestartLevel();
    const LevelPtr& PlayingLevel() const { return m_currentOpenLevel; }

    const std::vector<Chapter>& ChaptersList() const { return m_chapters; }
    const std::map<std::string, LevelPtr>& LevelsDB() const { return levelsDB_; }
    const std::vector<LevelPtr>& LevelsInOrderList() const { return levelsInOrder_; }
    const std::vector<std::string>& CompletedLevels() const { return completedLevels_; }

    // Puts the chapters' levels in play order and tells each level its chapter, its place in it and its
    // neighbours (the story tools ask for it; the game does not).
    void Intialize();
    LevelPtr Get(const std::string&) const { return nullptr; }
    void LoadStoryLevel(const std::string&) {}
    // The lookup finds no level, so the story's completion never calls back.
    void CompleteLevel(const std::string& id, const std::function<void(const LevelPtr&)>& onDone);
    // The first story level while none is completed; none once all are (or when there are none).
    LevelPtr CurrentLevelToComplete() const;

    template <class V>
    void Fields(V& v) {
        v("m_chapters", m_chapters);
        DataAsset::Fields(v);
    }

private:
    // The levels and their chapter copies point at each other while the registry lives.
    void Unlink();
    std::map<std::string, LevelPtr> levelsDB_;
    std::vector<LevelPtr> levelsInOrder_;
    LevelPtr m_currentOpenLevel;
    std::vector<std::string> completedLevels_;
};
