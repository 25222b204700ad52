#include "content/app/AppContent.h"

#include "app/scenes/GameValues.h"
#include "app/services/ServiceSettings.h"
#include "platform/core/DataAsset.h"
#include "platform/services/RemoteConfigDefaults.h"

namespace content {

void RegisterAppContent() {
    engine::AssetTypes::Register<GameValues>("GameValues");
    engine::AssetTypes::Register<ServiceSettings>("ServiceSettings");
    engine::services::RemoteConfigDefaults::Register();
    RegisterAppTemplate();
}

}  // namespace content
