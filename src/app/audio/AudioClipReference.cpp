#include "app/audio/AudioClipReference.h"

#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"

namespace Utilities::Audio {

void ReadJsonValue(const nlohmann::json& j, AudioClipReference& out, const engine::JsonContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the path of a sound");
    out.assetId = j.get<std::string>();
    // Loaded only later, so a wrong path is caught here, with the asset that names it.
    if (out.IsSet() && !engine::Files::Exists(engine::AudioClips::FileOf(out.assetId))) {
        ctx.Fail("the sound file " + engine::AudioClips::FileOf(out.assetId) + " is missing");
    }
}

}  // namespace Utilities::Audio
