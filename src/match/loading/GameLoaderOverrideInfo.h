#pragma once
#include "match/loading/GameLevelLoaderInfo.h"

// A description that changes another: each getter gives its own value when set (a named template, a
// non-empty scene name) and the overridden description's otherwise. The frame-rate targets always come
// from the overridden description. Chains resolve getter by getter.
class GameLoaderOverrideInfo : public GameLevelLoaderInfo {
public:
    engine::AssetRef<GameLevelLoaderInfo> toOverride;

    const engine::Template& RequiredScripts() const override;
    const engine::Template& Environment() const override;
    const engine::Template& GameManager() const override;
    const engine::Template& HUD() const override;
    const engine::Template& StartScreen() const override;
    const engine::Template& EndScreen() const override;
    const std::string& SceneName() const override;
    const FPSControllerSettings* FPS() const override;
    const engine::Template& Tutorial() const override;
    const engine::Template& PauseMenu() const override;
    const engine::Template& Cinematics() const override;

    template <class V>
    void Fields(V& v) {
        v("toOverride", toOverride);
        GameLevelLoaderInfo::Fields(v);
    }

private:
    const engine::Template& Pick(const engine::Template& own,
                                 const engine::Template& (GameLevelLoaderInfo::*getter)() const) const;
};
