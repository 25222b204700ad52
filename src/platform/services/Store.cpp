/*
 * Creates the app store on first use, hands it out and lets another take its place. ServiceHolder
 * keeps the instance; a script that throws while being applied is logged and the LocalStore is
 * returned all the same.
 */
#include "platform/services/Store.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalStore.h"
#include "platform/services/ServiceHolder.h"
#include "platform/services/ServiceScript.h"

namespace engine::services {

namespace {
std::shared_ptr<IStore> MakeDefault() {
    auto local = std::make_shared<LocalStore>(LocalStore::ShippedProducts());
    if (auto script = ServiceScript::Read("store.json")) {
        try {
            local->Configure(*script);
        } catch (const std::exception& e) {
            Log::Error(std::string("The store script is not used: ") + e.what());
        }
    }
    return local;
}
}  // namespace

IStore& Store::Instance() {
    return *Shared();
}
// The static initialiser runs once, so repeated calls add a single reset step. That step empties
// the slot whichever store is in it, one given to SetInstance included.
std::shared_ptr<IStore> Store::Shared() {
    // The engine's reset drops the store, so the next use makes one for the data folder then current.
    static const bool resets = (Engine::AddResetStep([] { ServiceHolder<IStore>::Set(nullptr); }), true);
    (void)resets;
    return ServiceHolder<IStore>::Shared(&MakeDefault);
}
void Store::SetInstance(std::shared_ptr<IStore> instance) {
    ServiceHolder<IStore>::Set(std::move(instance));
}

}  // namespace engine::services
