/*
 * Gathers the registrations of six bosses behind one call: first their data-asset classes, then
 * the templates of each boss.
 */
#include "content/bosses/BossesContent.h"

#include "combat/bosses/dracula/DraculaAIInfo.h"
#include "combat/bosses/machinist/MachinistBossInfo.h"
#include "combat/bosses/pulse/PulseAIInfo.h"
#include "combat/bosses/rat/RatAIInfo.h"
#include "combat/bosses/scientist/ScientistBossInfo.h"
#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"
#include "platform/core/AssetDatabase.h"

namespace content {

void RegisterBossAssets() {
    using engine::AssetTypes;
    // The string is the key the class is registered under. It is spelled like the class but not
    // tied to it, so renaming the class leaves the key as it was, and both have to be changed by
    // hand.
    AssetTypes::Register<ZevideZerizuvivInfo>("ZevideZerizuvivInfo");
    AssetTypes::Register<DraculaAIInfo>("DraculaAIInfo");
    AssetTypes::Register<RatAIInfo>("RatAIInfo");
    AssetTypes::Register<ScientistBossInfo>("ScientistBossInfo");
    AssetTypes::Register<PulseAIInfo>("PulseAIInfo");
    AssetTypes::Register<MachinistBossInfo>("MachinistBossInfo");
}

void RegisterBossesContent() {
    RegisterBossAssets();
    RegisterZevideTemplates();
    RegisterDraculaTemplates();
    RegisterRatTemplates();
    RegisterScientistTemplates();
    RegisterPulseTemplates();
    RegisterMachinistTemplates();
}

}  // namespace content
