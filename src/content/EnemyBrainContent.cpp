/*
 * Registers PlayerAIInfoBase as a data-asset class under its own class name.
 */
#include "content/EnemyBrainContent.h"

#include "combat/ai/PlayerAIInfoBase.h"
#include "platform/core/DataAsset.h"

namespace content {

void RegisterEnemyBrain() {
    engine::AssetTypes::Register<PlayerAIInfoBase>("PlayerAIInfoBase");
}

}  // namespace content
