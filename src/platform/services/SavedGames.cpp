#include "platform/services/SavedGames.h"

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/services/LocalSavedGames.h"

namespace engine::services {

namespace {
std::shared_ptr<ISavedGames>& Current() {
    static std::shared_ptr<ISavedGames> current;
    return current;
}

std::shared_ptr<ISavedGames> MakeDefault() {
    const std::string data = Application::PersistentDataPath();
    std::string device = std::filesystem::path(data).lexically_normal().parent_path().filename().string();
    if (auto name = std::filesystem::path(data).filename().string(); !name.empty()) device = name;
    auto local = std::make_shared<LocalSavedGames>(LocalSavedGames::DefaultCloudFolder(), device);
    const std::string script = Files::Join(Files::Join(data, "services"), "saved-games.json");
    if (Files::Exists(script)) {
        try {
            local->LoadConfiguration(script);
        } catch (const std::exception& e) {
            Log::Error(std::string("The saved-games script is not used: ") + e.what());
        }
    }
    return local;
}
}  // namespace

ISavedGames& SavedGames::Instance() {
    return *Shared();
}

std::shared_ptr<ISavedGames> SavedGames::Shared() {
    if (!Current()) Current() = MakeDefault();
    return Current();
}

void SavedGames::SetInstance(std::shared_ptr<ISavedGames> instance) {
    Current() = std::move(instance);
}

}  // namespace engine::services
