// GCC 12 at -O3 wrongly reports the big-number text inside a survival level's enemy modifier as maybe
// uninitialised where the list reader value-initialises each level; nothing is read before it is set.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "content/meta/SurvivalContent.h"

#include "match/managers/GameManagerSurvival.h"
#include "meta/survival/SurvivalWorldsDB.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace content {

void RegisterSurvivalContent() {
    using engine::AssetTypes;
    AssetTypes::Register<SurvivalWorldSection>("SurvivalWorldSection");
    AssetTypes::Register<SurvivalWorldsDB>("SurvivalWorldsDB");
    engine::Templates::Register("Survival Game Manager",
                                [](engine::SceneObject& root) { root.AddComponent<GameManagerSurvival>(); });
    RegisterSurvivalReminderTemplate();
    RegisterSurvivalMapTemplates();
}

}  // namespace content
