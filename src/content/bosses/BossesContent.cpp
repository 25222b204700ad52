#include "content/bosses/BossesContent.h"

#include "combat/bosses/dracula/DraculaAIInfo.h"
#include "combat/bosses/rat/RatAIInfo.h"
#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"
#include "platform/core/AssetDatabase.h"

namespace content {

void RegisterBossAssets() {
    using engine::AssetTypes;
    AssetTypes::Register<ZevideZerizuvivInfo>("ZevideZerizuvivInfo");
    AssetTypes::Register<DraculaAIInfo>("DraculaAIInfo");
    AssetTypes::Register<RatAIInfo>("RatAIInfo");
}

void RegisterBossesContent() {
    RegisterBossAssets();
    RegisterZevideTemplates();
    RegisterDraculaTemplates();
    RegisterRatTemplates();
}

}  // namespace content
