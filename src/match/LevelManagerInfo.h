#pragma once
#include <memory>

#include "match/LevelInfo.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Event.h"

// The level registry: the one entry point that starts a match. LoadLevel closes the open level, opens
// the new one and builds its match under a new root "Level Loader".
class LevelManagerInfo : public engine::DataAsset {
public:
    LevelManagerInfo() = default;
    // A copy starts with no listeners and no open level.
    LevelManagerInfo(const LevelManagerInfo& other) : DataAsset(other) {}

    engine::Event<const std::shared_ptr<LevelInfo>&> OnLoadLevel;
    engine::Event<const std::shared_ptr<LevelInfo>&> OnUnloadLevel;

    // The registry of GameValues; none when the game data names none.
    static LevelManagerInfo* Instance();

    void LoadLevel(const std::shared_ptr<LevelInfo>& level);
    void UnloadLevel();
    void RestartLevel();
    LevelInfo* PlayingLevel() const { return m_currentOpenLevel.get(); }

    template <class V>
    void Fields(V& v) {
        DataAsset::Fields(v);
    }

private:
    std::shared_ptr<LevelInfo> m_currentOpenLevel;
};
