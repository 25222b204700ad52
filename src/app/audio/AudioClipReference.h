#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/AudioClips.h"

namespace engine {
struct JsonContext;
}

namespace Utilities::Audio {

// A reference to a clip that is loaded only when needed: the clip's path under the resources folder.
// In a data asset it is written as that path.
struct AudioClipReference {
    std::string assetId;

    AudioClipReference() = default;
    explicit AudioClipReference(std::string id) : assetId(std::move(id)) {}
    bool IsSet() const { return !assetId.empty(); }
    engine::AudioLoadHandle LoadAssetAsync() const { return engine::AudioClips::LoadAsync(assetId); }
};

void ReadJsonValue(const nlohmann::json& j, AudioClipReference& out, const engine::JsonContext& ctx);

}  // namespace Utilities::Audio
