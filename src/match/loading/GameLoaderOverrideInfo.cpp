/*
 * Resolves the settings of an overriding description by falling back to the description it
 * overrides. The template getters pass their own field and the matching base getter to Pick; the
 * scene name and the frame-rate targets do their own fallback.
 */
#include "match/loading/GameLoaderOverrideInfo.h"

namespace {
// The getters return references, so the empty results need objects that outlive the call.
const engine::Template kNoTemplate;
const std::string kNoName;
}  // namespace

const engine::Template& GameLoaderOverrideInfo::Pick(const engine::Template& own,
                                                     const engine::Template& (GameLevelLoaderInfo::*getter)()
                                                         const) const {
    if (!own.Name().empty()) return own;
    // The getter is virtual, so the call reaches the override in toOverride: if A and B name no
    // HUD but C does, A asks B and B asks C. The chain must not lead back to itself, or the calls
    // would not end.
    return toOverride ? (toOverride.Get()->*getter)() : kNoTemplate;
}

const engine::Template& GameLoaderOverrideInfo::RequiredScripts() const {
    return Pick(requiredScripts, &GameLevelLoaderInfo::RequiredScripts);
}
const engine::Template& GameLoaderOverrideInfo::Environment() const {
    return Pick(environment, &GameLevelLoaderInfo::Environment);
}
const engine::Template& GameLoaderOverrideInfo::GameManager() const {
    return Pick(gameManager, &GameLevelLoaderInfo::GameManager);
}
const engine::Template& GameLoaderOverrideInfo::HUD() const {
    return Pick(hud, &GameLevelLoaderInfo::HUD);
}
const engine::Template& GameLoaderOverrideInfo::StartScreen() const {
    return Pick(startScreen, &GameLevelLoaderInfo::StartScreen);
}
const engine::Template& GameLoaderOverrideInfo::EndScreen() const {
    return Pick(endScreen, &GameLevelLoaderInfo::EndScreen);
}
const engine::Template& GameLoaderOverrideInfo::Tutorial() const {
    return Pick(tutorial, &GameLevelLoaderInfo::Tutorial);
}
const engine::Template& GameLoaderOverrideInfo::PauseMenu() const {
    return Pick(pauseMenu, &GameLevelLoaderInfo::PauseMenu);
}
const engine::Template& GameLoaderOverrideInfo::Cinematics() const {
    return Pick(cinematics, &GameLevelLoaderInfo::Cinematics);
}

const std::string& GameLoaderOverrideInfo::SceneName() const {
    if (!sceneName.empty()) return sceneName;
    return toOverride ? toOverride->SceneName() : kNoName;
}

const FPSControllerSettings* GameLoaderOverrideInfo::FPS() const {
    // The own fpsController is not consulted; on null, GameLevelLoader adds no FPSController.
    return toOverride ? toOverride->FPS() : nullptr;
}
