#pragma once
#include <map>
#include <string>
#include <vector>

#include "combat/Platform.h"
#include "combat/PlatformManagerModuleBase.h"
#include "platform/core/Component.h"

class PlayerController;

// One side's ordered, vertical stack of platforms: index 0 is the bottom. Lookups by collider or
// platform give -1 for one that is not in the stack.
class PlatformManager : public engine::Component {
public:
    std::vector<engine::Ref<Platform>> platforms;
    std::vector<engine::Ref<PlatformManagerModuleBase>> modules;
    // Characters that joined this stack and are alive.
    std::vector<engine::Ref<PlayerController>> Characters;

    // Numbers the platforms and sets the modules up for this stack.
    void OnCreated() override;

    int Count() const { return static_cast<int>(platforms.size()); }
    Platform* Top() const;
    Platform* Bottom() const;
    int GetPlatformId(const engine::Collider2D* collider) const;
    int GetPlatformId(const Platform* platform) const;
    Platform* GetPlatform(int index) const;
    Platform* GetPlatform(const engine::Collider2D* collider) const {
        return GetPlatform(GetPlatformId(collider));
    }
    Platform* NextPlatform(int index) const;
    Platform* NextPlatform(const engine::Collider2D* collider) const {
        return NextPlatform(GetPlatformId(collider));
    }
    Platform* NextPlatform(const Platform* platform) const { return NextPlatform(GetPlatformId(platform)); }
    Platform* PreviousPlatform(int index) const;
    Platform* PreviousPlatform(const engine::Collider2D* collider) const {
        return PreviousPlatform(GetPlatformId(collider));
    }
    Platform* PreviousPlatform(const Platform* platform) const {
        return PreviousPlatform(GetPlatformId(platform));
    }
    bool IsTop(int index) const { return index + 1 == Count(); }
    bool IsTop(const engine::Collider2D* collider) const { return IsTop(GetPlatformId(collider)); }
    bool IsGround(int index) const { return index == 0; }
    bool IsGround(const engine::Collider2D* collider) const { return IsGround(GetPlatformId(collider)); }

    // The modules by id, built on first use; two modules with one id are an error.
    const std::map<std::string, engine::Ref<PlatformManagerModuleBase>>& ModulesDB();
    template <class T>
    T* Module(const std::string& id) {
        auto& db = ModulesDB();
        auto it = db.find(id);
        return it == db.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
    }

private:
    std::map<std::string, engine::Ref<PlatformManagerModuleBase>> modulesDB;
    bool modulesBuilt_ = false;
};
