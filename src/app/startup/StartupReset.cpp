/*
 * Clears the start-up's process-wide state in one pass: the user-side managers first, then the
 * platform service instances, and last the remote configuration, the login and the catalogue
 * values.
 */
#include "app/startup/StartupReset.h"

#include "app/login/LoginManager.h"
#include "app/scenes/GameValues.h"
#include "app/services/RemoteConfigManager.h"
#include "persistence/savers/SaveManager.h"
#include "persistence/user/GameInfoSaver.h"
#include "persistence/user/UserInfo.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlayGames.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/SavedGames.h"
#include "platform/services/Store.h"
#include "progression/skins/SkinsUserManager.h"
#include "tutorials/FeaturesManager.h"

void StartupReset::All() {
    using namespace engine::services;
    GameInfoSaver::Reset();
    Utilities::Tutorial::FeaturesManager::Reset();
    SkinsUserManager::Reset();
    Utilities::Saves::SaveManager::Reset();
    UserInfo::Reset();
    SavedGames::SetInstance(nullptr);
    PlayGames::SetInstance(nullptr);
    // Account settings are configured apart from the client instance, so they get their own reset
    // to default values here.
    PlayGames::ConfigureLocalAccount({});
    RewardedAds::SetInstance(nullptr);
    Store::SetInstance(nullptr);
    Analytics::SetInstance(nullptr);
    RemoteConfig::SetInstance(nullptr);
    // This manager is separate from the RemoteConfig service dropped just above, so resetting one
    // does not stand in for the other.
    RemoteConfigManager::Reset();
    Quillmoss::Backend::Login::LoginManager::Reset();
    GameValues::Clear();
}
