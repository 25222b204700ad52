/*
 * Stores the stack a module was set up for.
 */
#include "combat/PlatformManagerModuleBase.h"

#include "combat/PlatformManager.h"

void PlatformManagerModuleBase::Setup(PlatformManager& manager) {
    Manager = &manager;
}
