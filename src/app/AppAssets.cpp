/*
 * Ties each data-asset class to the type name under which the asset database registers it; the
 * name is a separate string, so renaming a class or moving its namespace does not change it.
 */
#include "app/AppAssets.h"

#include "app/audio/ClipInfoAsset.h"
#include "app/audio/ClipInfoOnDemandAsset.h"
#include "app/scenes/GameValues.h"
#include "app/services/ServiceSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/AssetDatabase.h"

void RegisterAppAssets() {
    using engine::AssetTypes;
    AssetTypes::Register<GameValues>("GameValues");
    AssetTypes::Register<ServiceSettings>("ServiceSettings");
    AssetTypes::Register<engine::AudioMixer>("AudioMixer");
    AssetTypes::Register<Utilities::Audio::ClipInfoAsset>("ClipInfoAsset");
    AssetTypes::Register<Utilities::Audio::ClipInfoOnDemandAsset>("ClipInfoOnDemandAsset");
}
