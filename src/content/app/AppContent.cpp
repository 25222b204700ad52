#include "content/app/AppContent.h"

#include "app/AppAssets.h"
#include "content/app/AudioContent.h"
#include "content/app/Scenes.h"
#include "platform/services/RemoteConfigDefaults.h"

namespace content {

void RegisterAppContent() {
    RegisterAppAssets();
    engine::services::RemoteConfigDefaults::Register();
    RegisterScenes();
    RegisterAudio();
    RegisterAppTemplate();
}

}  // namespace content
