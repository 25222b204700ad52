#include "persistence/savers/GameRecords.h"

#include "persistence/RecordTypes.h"
#include "persistence/user/GameInfoSaver.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "tutorials/FeaturesSaver.h"

namespace Utilities::Saves {

void RegisterGameRecords() {
    RecordTypes::Register<GameInfoSaver::SaveData_v1>();
    RecordTypes::Register<UserSelectionsSaver::SaveData_v1>();
    RecordTypes::Register<Tutorial::FeaturesSaver::SaveData_v1>();
}

}  // namespace Utilities::Saves
