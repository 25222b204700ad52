/*
 * Runs the start-up steps in a fixed order and keeps the services object in a function-local slot,
 * so Services returns null until Initialize has filled it.
 */
#include "app/startup/App.h"

#include <stdexcept>

#include "app/scenes/GameValues.h"
#include "app/services/RemoteConfigManager.h"
#include "app/startup/ServicesInitializer.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"

namespace {
std::unique_ptr<ServicesInitializer>& ServicesSlot() {
    static std::unique_ptr<ServicesInitializer> services;
    return services;
}

}  // namespace

ServicesInitializer* App::Services() {
    return ServicesSlot().get();
}

void App::Initialize() {
    ServicesSlot() = std::make_unique<ServicesInitializer>();
    // The slot is filled before this call, so code reached from it can already use App::Services.
    ServicesSlot()->Initialize();
    UserInfo::LoadData();
    GameValues::Initialize();
    RemoteConfigManager::Initialize();
    engine::SceneObject* app = nullptr;
    // An exception and a null result are treated alike: both end in the error below, which names
    // the required template.
    try {
        app = engine::Templates::Instantiate("App");
    } catch (const std::exception&) {
    }
    if (!app) {
        throw std::runtime_error(
            "A template named \"App\", holding the managers the game requires, must be present in the "
            "resource folder");
    }
    engine::Engine::KeepAcrossScenes(*app);
}
