/*
 * Enters each record struct listed here into RecordTypes, so that a save document naming one of
 * them can be turned back into a typed record. SaveManager's constructor calls the function before
 * it creates either document manager, which is how the classes are known by the first load.
 */
#include "persistence/savers/GameRecords.h"

#include "match/revive/RevivesSaver.h"
#include "meta/achievements/framework/AchievementSaver.h"
#include "persistence/RecordTypes.h"
#include "persistence/user/GameInfoSaver.h"
#include "persistence/user/PlayerDataSaver.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "progression/bounty/BountySaver.h"
#include "progression/money/MoneyData.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "progression/purchasable/PurchasableLevelsSaveData.h"
#include "progression/purchasable/PurchaseSaveData.h"
#include "progression/skills/SkillsSaver.h"
#include "progression/skins/DailySkinsManager.h"
#include "progression/unlockables/UnlockableSaver.h"
#include "progression/xp/XPSaver.h"
#include "tutorials/FeaturesSaver.h"

namespace Utilities::Saves {

void RegisterGameRecords() {
    // SaveData_v1 is an alias, so the struct registered is GameInfoSaveData_v1. Its TypeName is a
    // string of its own, so renaming the C++ type leaves that name unchanged. A saver added later
    // with a new record class needs its line here too.
    RecordTypes::Register<GameInfoSaver::SaveData_v1>();
    RecordTypes::Register<UserSelectionsSaver::SaveData_v1>();
    RecordTypes::Register<Tutorial::FeaturesSaver::SaveData_v1>();
    RecordTypes::Register<Utilities::Shopping::MoneyData_v1>();
    RecordTypes::Register<Utilities::Shopping::PurchasableLevelsSaveData_v1>();
    RecordTypes::Register<Utilities::Shopping::PurchaseSaveData_v1>();
    RecordTypes::Register<SkillsSaver::SaveData_v1>();
    RecordTypes::Register<UnlockableSaver::SaveData_v1>();
    RecordTypes::Register<DailySkinsManager::SaveData>();
    RecordTypes::Register<BountySaver::SaveData_v1>();
    RecordTypes::Register<XP::XPSaver::SaveData_v1>();
    RecordTypes::Register<PlayerInfoSaver::SaveData>();
    RecordTypes::Register<RevivesSaver::SaveData_v1>();
    RecordTypes::Register<PlayerDataSaver::SaveData_v1>();
    RecordTypes::Register<Quillmoss::Backend::Achievements::AchievementSaver::SaveData>();
}

}  // namespace Utilities::Saves
