#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/services/IPlayGamesClient.h"

namespace engine::services {

// The holder of the running game's games-service client: the local stand-in unless another was set.
class PlayGames {
public:
    // What the command line says of the local account (unset members keep the script's or the default).
    struct LocalAccount {
        std::optional<std::string> player;
        std::optional<bool> guest;
    };
    static void ConfigureLocalAccount(LocalAccount account);

    // Made on first use: a LocalPlayGamesClient for the configured account, scripted by the file
    // "services/sign-in.json" of the data folder when there is one.
    static IPlayGamesClient& Instance();
    static std::shared_ptr<IPlayGamesClient> Shared();
    // Tests put their own in place (an empty pointer brings back the default on next use).
    static void SetInstance(std::shared_ptr<IPlayGamesClient> instance);
};

}  // namespace engine::services
