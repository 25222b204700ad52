/*
 * Numbers a stack's platforms, introduces the stack to its modules and answers questions about
 * neighbours. Vector order is the vertical order, so each lookup by collider or platform is
 * reduced to an index first.
 */
#include "combat/PlatformManager.h"

#include <stdexcept>

#include "combat/PlayerController.h"

void PlatformManager::OnCreated() {
    for (size_t i = 0; i < platforms.size(); ++i) {
        // An empty slot still uses up its index, so the numbers stay equal to the vector
        // positions.
        if (platforms[i]) platforms[i]->Setup(static_cast<int>(i));
    }
    // The stack sets its modules up, so that the shot detectors use the module's threshold and the
    // enemy brain learns which platform is under fire.
    for (auto& module : modules) {
        if (module) module->Setup(*this);
    }
}

Platform* PlatformManager::Top() const {
    return platforms.empty() ? nullptr : platforms.back().Get();
}
Platform* PlatformManager::Bottom() const {
    return platforms.empty() ? nullptr : platforms.front().Get();
}

int PlatformManager::GetPlatformId(const engine::Collider2D* collider) const {
    if (!collider) return -1;
    for (size_t i = 0; i < platforms.size(); ++i) {
        if (platforms[i] && platforms[i]->collider.Get() == collider) return static_cast<int>(i);
    }
    return -1;
}

int PlatformManager::GetPlatformId(const Platform* platform) const {
    if (!platform) return -1;
    for (size_t i = 0; i < platforms.size(); ++i) {
        if (platforms[i].Get() == platform) return static_cast<int>(i);
    }
    return -1;
}

Platform* PlatformManager::GetPlatform(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return platforms[static_cast<size_t>(index)].Get();
}

Platform* PlatformManager::NextPlatform(int index) const {
    // From the top the index equals the count and gives null; from -1, a failed lookup, it gives
    // platform 0.
    return GetPlatform(index + 1);
}

Platform* PlatformManager::PreviousPlatform(int index) const {
    return index - 1 < 0 ? nullptr : GetPlatform(index - 1);
}

const std::map<std::string, engine::Ref<PlatformManagerModuleBase>>& PlatformManager::ModulesDB() {
    // The map is filled once, so a module added to the vector after the first call is not found by
    // id.
    if (modulesBuilt_) return modulesDB;
    modulesBuilt_ = true;
    for (auto& module : modules) {
        if (!module) continue;
        const std::string id = module->Id();
        // emplace leaves an existing key alone and reports false, which reveals the duplicate id.
        if (!modulesDB.emplace(id, module).second) {
            throw std::logic_error("The platform stack '" + Owner().Name() +
                                   "' has two modules with the id '" + id + "'");
        }
    }
    return modulesDB;
}
