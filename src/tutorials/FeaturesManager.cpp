#include "tutorials/FeaturesManager.h"

#include "persistence/savers/SingleInstance.h"

namespace Utilities::Tutorial {

FeaturesManager& FeaturesManager::Instance() {
    return Saves::SingleInstance<FeaturesManager>::Instance();
}

void FeaturesManager::Reset() {
    Saves::SingleInstance<FeaturesManager>::Reset();
}

bool FeaturesManager::Exists() {
    return Saves::SingleInstance<FeaturesManager>::Existing() != nullptr;
}

FeaturesManager::FeaturesManager() {
    saver_.OnFeatureUnlocked.Subscribe([this](const std::string& id) { OnFeatureUnlocked.Invoke(id); });
}

}  // namespace Utilities::Tutorial
