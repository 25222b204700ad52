#include "content/bosses/BossesContent.h"

#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"
#include "platform/core/AssetDatabase.h"

namespace content {

void RegisterBossAssets() {
    using engine::AssetTypes;
    AssetTypes::Register<ZevideZerizuvivInfo>("ZevideZerizuvivInfo");
}

void RegisterBossesContent() {
    RegisterBossAssets();
    RegisterZevideTemplates();
}

}  // namespace content
