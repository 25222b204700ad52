/*
 * Swaps the open level for another: the old one is closed and announced, then the new one is
 * recorded, announced and given a loader.
 */
#include "match/LevelManagerInfo.h"

#include "app/scenes/GameValues.h"
#include "match/DuelLevelLoader.h"
#include "platform/core/SceneObject.h"

LevelManagerInfo* LevelManagerInfo::Instance() {
    GameValues* values = GameValues::Instance();
    // Also null when the level manager of GameValues is of another type.
    return values ? dynamic_cast<LevelManagerInfo*>(values->LevelManager()) : nullptr;
}

void LevelManagerInfo::UnloadLevel() {
    if (!m_currentOpenLevel) return;
    // The member is emptied before the event, so PlayingLevel is null for listeners and a nested
    // UnloadLevel returns at once; `closing` keeps the level alive meanwhile.
    std::shared_ptr<LevelInfo> closing = std::move(m_currentOpenLevel);
    m_currentOpenLevel = nullptr;
    OnUnloadLevel.Invoke(closing);
}

void LevelManagerInfo::LoadLevel(const std::shared_ptr<LevelInfo>& level) {
    UnloadLevel();
    m_currentOpenLevel = level;
    OnLoadLevel.Invoke(level);
    // Until the match flow's level loader arrives, every level is the duel in the arena.
    auto* root = engine::SceneObject::Create("Level Loader");
    root->AddComponent<DuelLevelLoader>()->level = level;
}

void LevelManagerInfo::RestartLevel() {
    if (!m_currentOpenLevel) return;
    // This copy keeps the level, since UnloadLevel empties the member.
    std::shared_ptr<LevelInfo> level = m_currentOpenLevel;
    UnloadLevel();
    LoadLevel(level);
}
