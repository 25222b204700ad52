#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"

class CharacterCreatorInfo;

// The frame-rate targets a match's loader puts in place (menus, and the fight until it completes).
struct FPSControllerSettings {
    int menuFPSTarget = 40;
    int gameplayFPSTarget = 60;
    template <class V>
    void Fields(V& v) {
        v("menuFPSTarget", menuFPSTarget);
        v("gameplayFPSTarget", gameplayFPSTarget);
    }
};

// The description of a match tree: the templates of its manager, pause menu, HUD, result screen,
// tutorial runner and level environment. Read through the getters, which overriding descriptions
// replace.
class GameLevelLoaderInfo : public engine::DataAsset {
public:
    engine::Template requiredScripts;
    engine::Template environment;
    engine::Template gameManager;
    engine::Template hud;
    engine::Template startScreen;
    engine::Template endScreen;
    std::string sceneName;
    std::optional<FPSControllerSettings> fpsController;
    engine::Template tutorial;
    engine::Template pauseMenu;
    engine::Template cinematics;

    virtual const engine::Template& RequiredScripts() const { return requiredScripts; }
    virtual const engine::Template& Environment() const { return environment; }
    virtual const engine::Template& GameManager() const { return gameManager; }
    virtual const engine::Template& HUD() const { return hud; }
    virtual const engine::Template& StartScreen() const { return startScreen; }
    virtual const engine::Template& EndScreen() const { return endScreen; }
    virtual const std::string& SceneName() const { return sceneName; }
    // None when the description names no frame-rate targets.
    virtual const FPSControllerSettings* FPS() const { return fpsController ? &*fpsController : nullptr; }
    virtual const engine::Template& Tutorial() const { return tutorial; }
    virtual const engine::Template& PauseMenu() const { return pauseMenu; }
    virtual const engine::Template& Cinematics() const { return cinematics; }
    virtual void AddEnemy(std::shared_ptr<CharacterCreatorInfo>) {}

    template <class V>
    void Fields(V& v) {
        v("requiredScripts", requiredScripts);
        v("environment", environment);
        v("gameManager", gameManager);
        v("hud", hud);
        v("startScreen", startScreen);
        v("endScreen", endScreen);
        v("sceneName", sceneName);
        v("fpsController", fpsController);
        v("tutorial", tutorial);
        v("pauseMenu", pauseMenu);
        v("cinematics", cinematics);
        DataAsset::Fields(v);
    }
};
