#pragma once
#include <string>

#include "platform/core/Component.h"

// Designer-bound scene loads: the component's scene, through the loading overlay unless told otherwise.
class LoadSceneFromObject : public engine::Component {
public:
    std::string sceneName;

    void Load() { Load(sceneName, true); }
    void Load(bool useDefaultLoadingScreen) { Load(sceneName, useDefaultLoadingScreen); }
    void Load(const std::string& name, bool useDefaultLoadingScreen);
};
