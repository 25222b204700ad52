/*
 * Gives access to one features saver through a lazily made instance and passes the saver's unlock
 * event on to the manager's own listeners.
 */
#include "tutorials/FeaturesManager.h"

#include "persistence/savers/LazyInstance.h"

namespace Utilities::Tutorial {

FeaturesManager& FeaturesManager::Instance() {
    return Saves::LazyInstance<FeaturesManager>::Instance();
}

void FeaturesManager::Reset() {
    Saves::LazyInstance<FeaturesManager>::Reset();
}

bool FeaturesManager::Exists() {
    return Saves::LazyInstance<FeaturesManager>::Existing() != nullptr;
}

FeaturesManager::FeaturesManager() {
    // The saver is a member, so it does not outlive the captured manager.
    saver_.OnFeatureUnlocked.Subscribe([this](const std::string& id) { OnFeatureUnlocked.Invoke(id); });
}

}  // namespace Utilities::Tutorial
