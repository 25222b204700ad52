#include "platform/services/PlayGames.h"

#include "platform/core/Log.h"
#include "platform/services/LocalPlayGamesClient.h"
#include "platform/services/ServiceHolder.h"
#include "platform/services/ServiceScript.h"

namespace engine::services {

namespace {
PlayGames::LocalAccount& Account() {
    static PlayGames::LocalAccount account;
    return account;
}

std::shared_ptr<IPlayGamesClient> MakeDefault() {
    auto local = std::make_shared<LocalPlayGamesClient>(LocalPlayGamesClient::DefaultAccountName());
    if (auto script = ServiceScript::Read("sign-in.json")) {
        try {
            local->Configure(*script);
        } catch (const std::exception& e) {
            Log::Error(std::string("The sign-in script is not used: ") + e.what());
        }
    }
    const auto& account = Account();
    local->SetAccount(account.player.value_or(local->AccountName()), account.guest.value_or(local->Guest()));
    return local;
}
}  // namespace

void PlayGames::ConfigureLocalAccount(LocalAccount account) {
    Account() = std::move(account);
}

IPlayGamesClient& PlayGames::Instance() {
    return *Shared();
}

std::shared_ptr<IPlayGamesClient> PlayGames::Shared() {
    return ServiceHolder<IPlayGamesClient>::Shared(&MakeDefault);
}

void PlayGames::SetInstance(std::shared_ptr<IPlayGamesClient> instance) {
    ServiceHolder<IPlayGamesClient>::Set(std::move(instance));
}

}  // namespace engine::services
