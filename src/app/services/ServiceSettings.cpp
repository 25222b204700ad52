#include "app/services/ServiceSettings.h"

const ServiceSettings& ServiceSettings::Get() {
    return *engine::AssetDatabase::Load<ServiceSettings>(AssetPath);
}
