/*
 * Makes, hands out and swaps the one saved-games service of the running game. The instance itself
 * lives in ServiceHolder, which calls MakeDefault only when its slot is empty, so the data folder
 * and the script are read at that moment. Instance returns a bare reference, valid only while some
 * shared pointer, the holder's or a caller's, keeps that service alive.
 */
#include "platform/services/SavedGames.h"

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/services/LocalSavedGames.h"
#include "platform/services/ServiceHolder.h"

namespace engine::services {

namespace {
std::shared_ptr<ISavedGames> MakeDefault() {
    const std::string data = Application::PersistentDataPath();
    // The device is named after its data folder ("/tmp/phone-a/" is "phone-a").
    std::filesystem::path folder = std::filesystem::path(data).lexically_normal();
    // With its trailing slash, "/tmp/phone-a/" still has an empty file name after normalising; its
    // parent is "/tmp/phone-a", which yields "phone-a".
    if (!folder.has_filename()) folder = folder.parent_path();
    auto local =
        std::make_shared<LocalSavedGames>(LocalSavedGames::DefaultCloudFolder(), folder.filename().string());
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
    return ServiceHolder<ISavedGames>::Shared(&MakeDefault);
}

void SavedGames::SetInstance(std::shared_ptr<ISavedGames> instance) {
    ServiceHolder<ISavedGames>::Set(std::move(instance));
}

}  // namespace engine::services
