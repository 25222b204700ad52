#pragma once
#include <map>
#include <string>

#include "platform/core/DataAsset.h"

namespace engine::services {

// The remote configuration values shipped with the game, used when the service has no answer of its own.
class RemoteConfigDefaults : public DataAsset {
public:
    static constexpr const char* AssetPath = "Data/Services/RemoteConfigDefaults";
    std::map<std::string, std::string> values;

    template <class V>
    void Fields(V& v) {
        v("values", values);
        DataAsset::Fields(v);
    }
    // Registers the asset class (once per process).
    static void Register();
};

}  // namespace engine::services
