#pragma once
#include <memory>
#include <string>
#include <utility>

#include "app/scenes/GameValues.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"

namespace progression {

// The one instance of a progression manager, made on first use from its catalogue: the catalogue given
// to SetDB, else the one the game's registry names, else the asset at the default path. A manager keeps
// its slot in a static that is never destroyed at exit (its savers unsubscribe from the user root's
// event); the engine's reset drops the instance and the catalogue.
template <class Manager, class Catalogue>
class CatalogueManagerSlot {
public:
    using RegistryField = engine::AssetRef<engine::DataAsset> GameValues::*;

    CatalogueManagerSlot(RegistryField field, std::string defaultPath)
        : field_(field), defaultPath_(std::move(defaultPath)) {
        engine::Engine::AddResetStep([this] {
            Reset();
            SetDB(nullptr);
        });
    }

    Manager& Instance() {
        if (!instance_) instance_ = std::make_unique<Manager>(DB());
        return *instance_;
    }
    // The instance when there is one; nothing is made.
    Manager* Existing() const { return instance_.get(); }
    void Reset() { instance_.reset(); }
    std::shared_ptr<Catalogue> DB() {
        if (!catalogue_) {
            if (GameValues* values = GameValues::Instance())
                catalogue_ = std::dynamic_pointer_cast<Catalogue>((values->*field_).asset);
        }
        if (!catalogue_) catalogue_ = engine::AssetDatabase::Load<Catalogue>(defaultPath_);
        return catalogue_;
    }
    void SetDB(std::shared_ptr<Catalogue> catalogue) { catalogue_ = std::move(catalogue); }

private:
    RegistryField field_;
    std::string defaultPath_;
    std::unique_ptr<Manager> instance_;
    std::shared_ptr<Catalogue> catalogue_;
};

}  // namespace progression
