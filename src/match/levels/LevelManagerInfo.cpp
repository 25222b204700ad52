/*
 * Keeps the order of the story's levels, the progress through it and the level now open. Intialize
 * flattens the chapters into one linked sequence and an id table, and the level to play next is
 * derived from that sequence and the list of completed ids, so it has to run before progress is
 * asked for. Loading closes the open level, announces the new one and hands its description to a
 * fresh loader object.
 */
#include "match/levels/LevelManagerInfo.h"

#include <stdexcept>

#include "app/Helper.h"
#include "app/scenes/GameValues.h"
#include "match/loading/GameLevelLoader.h"
#include "match/loading/OnGameReadyEvents.h"

LevelManagerInfo* LevelManagerInfo::Instance() {
    GameValues* values = GameValues::Instance();
    return values ? values->LevelManager() : nullptr;
}

LevelManagerInfo& LevelManagerInfo::Require() {
    // Creates the game values on demand, where Instance would return null; a registry still absent
    // after that is an error.
    if (!GameValues::Instance()) GameValues::Initialize();
    LevelManagerInfo* registry = Instance();
    if (!registry) throw std::runtime_error("The game data names no level registry");
    return *registry;
}

void LevelManagerInfo::LoadLevel(const LevelPtr& level) {
    UnloadLevel();
    // Set before the event, so that handlers already find the new level open.
    m_currentOpenLevel = level;
    OnLoadLevel.Invoke(level);
    OnGameReadyEvents::InstanceOrNew();
    engine::SceneObject* root = Utilities::Helper::CreateChild(nullptr, "Level Loader");
    auto* loader = root->AddComponent<GameLevelLoader>();
    loader->Load(level ? level->loader.asset : nullptr);
}

void LevelManagerInfo::UnloadLevel() {
    if (!m_currentOpenLevel) return;
    // The level stays marked as open while the handlers run and is cleared only afterwards.
    LevelPtr closing = m_currentOpenLevel;
    OnUnloadLevel.Invoke(closing);
    m_currentOpenLevel = nullptr;
}

void LevelManagerInfo::RestartLevel() {
    if (!m_currentOpenLevel) return;
    // The copy is needed because UnloadLevel clears the member. The unload inside LoadLevel then
    // finds nothing open, so the unload event is raised once.
    LevelPtr level = m_currentOpenLevel;
    UnloadLevel();
    LoadLevel(level);
}

void LevelManagerInfo::CompleteLevel(const std::string& id,
                                     const std::function<void(const LevelPtr&)>& onDone) {
    LevelPtr level = Get(id);
    if (!level) return;
    LevelPtr current = CurrentLevelToComplete();
    // Only the current level is recorded, so the list grows in story order and a replayed level is
    // not added twice. CurrentLevelToComplete relies on this when it reads the last entry.
    if (!current || current->id != id) {
        if (onDone) onDone(nullptr);
        return;
    }
    completedLevels_.push_back(id);
}

LevelManagerInfo::LevelPtr LevelManagerInfo::CurrentLevelToComplete() const {
    if (completedLevels_.empty()) return levelsInOrder_.empty() ? nullptr : levelsInOrder_.front();
    // Equal counts mean the story is finished. Otherwise the successor of the last completed level
    // is next: with A and B done out of A, B and C, it is C.
    if (completedLevels_.size() == levelsInOrder_.size()) return nullptr;
    LevelPtr last = Get(completedLevels_.back());
    return last ? last->NextLevel() : nullptr;
}

void LevelManagerInfo::Intialize() {
    // Clears the former order first, as a second call would otherwise append the same levels
    // again.
    Unlink();
    for (const Chapter& chapter : m_chapters) {
        int32_t index = 0;
        for (const auto& ref : chapter.levels) {
            const LevelPtr& level = ref.asset;
            if (!level) continue;
            level->SetChapter(chapter);
            // Empty references take no index: if the second of three is empty, the third level
            // gets index 1.
            level->SetIndexInChapter(index++);
            // The links run across chapters, so the first level of a chapter follows the last
            // level of the one before it.
            if (!levelsInOrder_.empty()) {
                level->SetPreviousLevel(levelsInOrder_.back());
                levelsInOrder_.back()->SetNextLevel(level);
            }
            levelsInOrder_.push_back(level);
            levelsDB_[level->id] = level;
        }
    }
}

void LevelManagerInfo::Unlink() {
    for (const LevelPtr& level : levelsInOrder_) {
        level->SetChapter({});
        // Neighbours own each other through shared pointers in both directions; unless the links
        // are cut, those cycles keep the levels alive after the lists are cleared.
        level->SetPreviousLevel(nullptr);
        level->SetNextLevel(nullptr);
    }
    levelsInOrder_.clear();
    levelsDB_.clear();
}
