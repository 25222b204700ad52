/*
 * Loads the service settings from the asset database by their fixed path.
 */
#include "app/services/ServiceSettings.h"

#include "platform/core/AssetDatabase.h"

const ServiceSettings& ServiceSettings::Get() {
    return *engine::AssetDatabase::Load<ServiceSettings>(AssetPath);
}
