#pragma once
#include <memory>

#include "platform/services/ISavedGames.h"

namespace engine::services {

// The holder of the running game's saved-games service: the local stand-in unless another was set.
class SavedGames {
public:
    // Made on first use: a LocalSavedGames on the default cloud folder, scripted by the file
    // "services/saved-games.json" of the data folder when there is one.
    static ISavedGames& Instance();
    static std::shared_ptr<ISavedGames> Shared();
    // Tests and tools put their own in place (an empty pointer brings back the default on next use).
    static void SetInstance(std::shared_ptr<ISavedGames> instance);
};

}  // namespace engine::services
