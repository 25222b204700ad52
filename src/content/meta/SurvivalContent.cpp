#include "content/meta/SurvivalContent.h"

#include "meta/survival/SurvivalWorldsDB.h"
#include "platform/core/AssetDatabase.h"

namespace content {

void RegisterSurvivalContent() {
    using engine::AssetTypes;
    AssetTypes::Register<SurvivalWorldSection>("SurvivalWorldSection");
    AssetTypes::Register<SurvivalWorldsDB>("SurvivalWorldsDB");
}

}  // namespace content
