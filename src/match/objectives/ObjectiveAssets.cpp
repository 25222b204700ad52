/*
 * Ties the type names used in level assets to the C++ classes of the objective kinds. The registry
 * knows these kinds only through the calls below, as including a header registers nothing, so the
 * function has to run before level assets that use them are read. The calls do not depend on one
 * another and stand in name order.
 */
#include "match/objectives/ObjectiveAssets.h"

#include "match/objectives/boss/AvoidLaserObjectiveInfo.h"
#include "match/objectives/boss/DestroyHatObjectiveInfo.h"
#include "match/objectives/boss/DestroyLasersObjectiveInfo.h"
#include "match/objectives/boss/DisablePlatformObjectiveInfo.h"
#include "match/objectives/boss/EliminateEnemyObjectiveInfo.h"
#include "match/objectives/match/DestroyXMinionsObjectiveInfo.h"
#include "match/objectives/match/HealthObjectiveInfo.h"
#include "match/objectives/match/TimeObjectiveInfo.h"
#include "match/objectives/shots/AccuracyObjectiveInfo.h"
#include "match/objectives/shots/BulletsWithoutMissingObjectiveInfo.h"
#include "match/objectives/shots/HeadshotObjectiveInfo.h"
#include "match/objectives/shots/MissBulletsObjectiveInfo.h"
#include "platform/core/AssetDatabase.h"

void RegisterObjectiveAssets() {
    using engine::AssetTypes;
    // The string is what asset data holds, so renaming a class must leave its string as it is, or
    // existing levels no longer resolve. A new objective kind needs its include above and a line
    // here.
    AssetTypes::Register<AccuracyObjectiveInfo>("AccuracyObjectiveInfo");
    AssetTypes::Register<AvoidLaserObjectiveInfo>("AvoidLaserObjectiveInfo");
    AssetTypes::Register<BulletsWithoutMissingObjectiveInfo>("BulletsWithoutMissingObjectiveInfo");
    AssetTypes::Register<DestroyHatObjectiveInfo>("DestroyHatObjectiveInfo");
    AssetTypes::Register<DestroyLasersObjectiveInfo>("DestroyLasersObjectiveInfo");
    AssetTypes::Register<DestroyXMinionsObjectiveInfo>("DestroyXMinionsObjectiveInfo");
    AssetTypes::Register<DisablePlatformObjectiveInfo>("DisablePlatformObjectiveInfo");
    AssetTypes::Register<EliminateEnemyObjectiveInfo>("EliminateEnemyObjectiveInfo");
    AssetTypes::Register<HeadshotObjectiveInfo>("HeadshotObjectiveInfo");
    AssetTypes::Register<HealthObjectiveInfo>("HealthObjectiveInfo");
    AssetTypes::Register<MissBulletsObjectiveInfo>("MissBulletsObjectiveInfo");
    AssetTypes::Register<TimeObjectiveInfo>("TimeObjectiveInfo");
}
