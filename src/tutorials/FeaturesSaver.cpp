/*
 * Keeps the unlocked features and completed tutorial steps in a saved record, mirrored by two
 * in-memory sets for quick lookups. Queries and changes go through Load, which fills the sets
 * once; changes then go through Append, which updates the set and raises the event after the save.
 */
#include "tutorials/FeaturesSaver.h"

#include <algorithm>
#include <utility>

#include "persistence/SaveKeys.h"
#include "persistence/SavesFileNames.h"

namespace Utilities::Tutorial {

using Saves::CallIfSet;

std::string FeaturesSaver::LocalOld::FileName() {
    return SavesFileNames::Features;
}
std::string FeaturesSaver::CloudOld::FileName() {
    return SavesFileNames::Features;
}

// The local and the cloud store share one key, one default and one conversion, and differ in the
// older save they read from.
FeaturesSaver::FeaturesSaver()
    : local_(std::make_shared<Local>(
          SaveKeys::Features, [] { return std::make_shared<SaveData_v1>(); }, std::make_shared<LocalOld>(),
          &FeaturesSaver::Convert)),
      cloud_(std::make_shared<Cloud>(
          SaveKeys::Features, [] { return std::make_shared<SaveData_v1>(); }, std::make_shared<CloudOld>(),
          &FeaturesSaver::Convert)) {}

std::shared_ptr<FeaturesSaver::SaveData_v1> FeaturesSaver::Convert(const SaveData& previous) {
    auto record = std::make_shared<SaveData_v1>();
    record->features = previous.features;
    record->tutorials = previous.tutorials;
    return record;
}

void FeaturesSaver::Load(LoadCallback onDone, ErrorCallback onError) {
    SaverFactoryWithUserInfo::Load(Life().Guard([this, onDone](Record record) {
        // Later loads skip this, because Append keeps the sets in step with each successful save.
        if (!setsFilled_) {
            features_ = {record->features.begin(), record->features.end()};
            tutorials_ = {record->tutorials.begin(), record->tutorials.end()};
            setsFilled_ = true;
        }
        CallIfSet(onDone, std::move(record));
    }),
                                   std::move(onError));
}

void FeaturesSaver::IsFeatureUnlocked(const std::string& id, BoolCallback callback, ErrorCallback error) {
    // Load here is this class's own override, so the set is already filled when the callback looks
    // into it.
    Load(Life().Guard([this, id, callback](Record) { CallIfSet(callback, features_.contains(id)); }),
         std::move(error));
}

void FeaturesSaver::IsTutorialCompleted(const std::string& id, BoolCallback callback, ErrorCallback error) {
    Load(Life().Guard([this, id, callback](Record) { CallIfSet(callback, tutorials_.contains(id)); }),
         std::move(error));
}

void FeaturesSaver::UnlockFeatures(const std::string& id, DoneCallback onDone, ErrorCallback onError) {
    Load(Life().Guard([this, id, onDone, onError](Record record) {
        // An id already in the record still counts as success: the caller is called back, with no
        // save and no event.
        if (std::ranges::find(record->features, id) != record->features.end()) return CallIfSet(onDone);
        Append(record, id, &SaveData_v1::features, features_, OnFeatureUnlocked, onDone, onError);
    }),
         onError);
}

void FeaturesSaver::CompleteTutorial(const std::string& id, DoneCallback callback, ErrorCallback onError) {
    Load(Life().Guard([this, id, callback, onError](Record record) {
        // There is no test for a repeat: completing the same step twice lists its id twice, while
        // the set holds it once, and the event is raised both times.
        Append(record, id, &SaveData_v1::tutorials, tutorials_, OnTutorialCompleted, callback, onError);
    }),
         onError);
}

void FeaturesSaver::Append(const Record& record, const std::string& id,
                           std::vector<std::string> SaveData_v1::*list, std::set<std::string>& set,
                           engine::Event<const std::string&>& event, DoneCallback onDone,
                           ErrorCallback onError) {
    // The id goes into a copy, so the record's own list is left to SaveField to change.
    std::vector<std::string> changed = (*record).*list;
    changed.push_back(id);
    SaveField(record, list, std::move(changed), Life().Guard([id, &set, &event, onDone] {
        // The set is updated before the event, so a listener that asks about this id already finds
        // it.
        set.insert(id);
        event.Invoke(id);
        CallIfSet(onDone);
    }),
              std::move(onError));
}

void FeaturesSaver::ClearCache() {
    features_.clear();
    tutorials_.clear();
    // Without this the next load would skip the filling and leave both sets empty.
    setsFilled_ = false;
    SaverFactoryWithUserInfo::ClearCache();
}

}  // namespace Utilities::Tutorial
