#pragma once
#include <string>

#include "platform/core/Component.h"

class PlatformManager;

// An optional part of a platform stack, found in the stack's ModulesDB under its Id.
class PlatformManagerModuleBase : public engine::Component {
public:
    engine::Ref<PlatformManager> Manager;

    virtual std::string Id() const = 0;
    virtual void Setup(PlatformManager& manager);
};

namespace PlatformManagerModulesId {
inline constexpr const char* DetectShots = "detect_shots";
}
