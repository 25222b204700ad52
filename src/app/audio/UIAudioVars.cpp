#include "app/audio/UIAudioVars.h"

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

void UIAudioVars::Init() {
    try {
        auto all = engine::AssetDatabase::LoadAll<UIAudioVars>(kFolder);
        instance_ = all.empty() ? nullptr : all.front();
    } catch (const engine::AssetError& e) {
        // The interface stays silent; nothing else depends on its sounds.
        engine::Log::Error(e.what());
        instance_ = nullptr;
    }
}
