#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class GameLevelLoader;
class GameManagerBase;

// Relays a match's "level loaded" and "set up" moments to listeners outside the match tree, and ends
// a match by removing its tree. One lives in the game scene and is kept across scene loads once found.
class OnGameReadyEvents : public engine::Component {
public:
    engine::Ref<GameLevelLoader> loader;
    engine::BoundEvent<> OnLevelLoaded;
    engine::BoundEvent<> OnGameSetup;
    engine::Ref<GameManagerBase> currentGameManager;

    // The single instance, looked for among the loaded objects when none is known; may be none.
    static OnGameReadyEvents* Instance();
    // The instance, made (kept across scene loads) when the scene has none: the first match, and the
    // tools that listen before their first match, make it.
    static OnGameReadyEvents& InstanceOrNew();

    void OnCreated() override;
    // Remembers the match, relays its set-up once, then raises OnLevelLoaded.
    void HandleLevelLoad(GameLevelLoader& levelLoader);
    // Removes the whole match tree and forgets the match.
    void Clear();

    // Static listeners of the relayed moments; nothing without an instance.
    static engine::Subscription SubscribeToSetup(std::function<void()> action);
    static void UnsubscribeFromSetup(engine::Subscription handle);
    static engine::Subscription SubscribeToLoad(std::function<void()> action);
    static void UnsubscribeFromLoad(engine::Subscription handle);

private:
    static inline engine::Ref<OnGameReadyEvents> instance_;
    engine::Subscription relay_;
};
