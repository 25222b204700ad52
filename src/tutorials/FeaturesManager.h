#pragma once
#include <string>

#include "platform/core/Event.h"
#include "tutorials/FeaturesSaver.h"

namespace Utilities::Tutorial {

// The single owner of the features saver, made on first use and kept for the whole run.
class FeaturesManager {
public:
    static FeaturesManager& Instance();
    // Drops the instance (tests start from a fresh one).
    static void Reset();
    static bool Exists();

    FeaturesManager();

    FeaturesSaver& Saver() { return saver_; }
    // Raised whenever the saver unlocks a feature.
    engine::Event<const std::string&> OnFeatureUnlocked;

private:
    FeaturesSaver saver_;
};

}  // namespace Utilities::Tutorial
