/*
 * Passes a match's events on through one lasting object, so listeners need not know the current
 * manager. GameLevelLoader calls HandleLevelLoad before it sets the match up; that call attaches
 * the relay and raises OnLevelLoaded, and the manager's OnGameSetup follows through the relay. The
 * static subscribe methods work on the instance found at the time of the call.
 */
#include "match/loading/OnGameReadyEvents.h"

#include "app/SingleInstance.h"
#include "match/loading/GameLevelLoader.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/Engine.h"

OnGameReadyEvents* OnGameReadyEvents::Instance() {
    if (!instance_) {
        if (auto* found = engine::Engine::FindObjectOfType<OnGameReadyEvents>()) {
            instance_ = found;
            // The topmost ancestor is the one kept, not the found object itself.
            engine::SceneObject* root = &found->Owner();
            while (root->Parent())
                root = root->Parent();
            engine::Engine::KeepAcrossScenes(*root);
        }
    }
    return instance_.Get();
}

OnGameReadyEvents& OnGameReadyEvents::InstanceOrNew() {
    if (OnGameReadyEvents* events = Instance()) return *events;
    engine::SceneObject* object = engine::SceneObject::Create("OnGameReadyEvents");
    engine::Engine::KeepAcrossScenes(*object);
    return *object->AddComponent<OnGameReadyEvents>();
}

void OnGameReadyEvents::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

void OnGameReadyEvents::HandleLevelLoad(GameLevelLoader& levelLoader) {
    loader = &levelLoader;
    currentGameManager = GameManagerBase::InstanceBase();
    GameManagerBase* manager = currentGameManager.Get();
    if (manager) {
        relay_ = manager->OnGameSetup.Subscribe(*this, [this] {
            // Detaching comes before the relayed event, so a set-up raised again by a listener is
            // not passed on twice.
            if (GameManagerBase* m = currentGameManager.Get()) m->OnGameSetup.Unsubscribe(relay_);
            OnGameSetup.Invoke();
        });
    }
    OnLevelLoaded.Invoke();
}

void OnGameReadyEvents::Clear() {
    // The loader may already be gone with its tree; then just the references are reset.
    if (GameLevelLoader* current = loader.Get()) current->Clear();
    loader = nullptr;
    currentGameManager = nullptr;
}

engine::Subscription OnGameReadyEvents::SubscribeToSetup(std::function<void()> action) {
    OnGameReadyEvents* events = Instance();
    // Without an instance the action is dropped, not queued, and the returned subscription is a
    // default one.
    return events ? events->OnGameSetup.AddListener(std::move(action)) : engine::Subscription{};
}

void OnGameReadyEvents::UnsubscribeFromSetup(engine::Subscription handle) {
    if (OnGameReadyEvents* events = Instance()) events->OnGameSetup.RemoveListener(handle);
}

engine::Subscription OnGameReadyEvents::SubscribeToLoad(std::function<void()> action) {
    OnGameReadyEvents* events = Instance();
    return events ? events->OnLevelLoaded.AddListener(std::move(action)) : engine::Subscription{};
}

void OnGameReadyEvents::UnsubscribeFromLoad(engine::Subscription handle) {
    if (OnGameReadyEvents* events = Instance()) events->OnLevelLoaded.RemoveListener(handle);
}
