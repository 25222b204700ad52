#pragma once
#include "persistence/savers/BigJSONKeyedStore.h"
#include "persistence/savers/SaveManager.h"

namespace Utilities::Saves {

// The keyed stores of the domain savers, on the two managers of SaveManager. A saver's nested Local
// and Cloud classes derive from these and give KeyName and DefaultValue.
template <class T>
class LocalSaverBase : public BigJSONSavingLocal<T> {
public:
    BigJSONSavingLocalManager& Manager() override { return SaveManager::Instance().LocalSaveManager(); }
};

template <class T>
class CloudSaverBase : public BigJSONCloudSaver<T> {
public:
    BigJSONPlayCloudManager& Manager() override { return SaveManager::Instance().CloudSaveManager(); }
};

}  // namespace Utilities::Saves
