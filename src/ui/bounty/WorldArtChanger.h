#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class SurvivalWorldInfo;
class UIAnimator;

// The menu's background art of the current world, swapped behind a cover whenever the world changes.
// In bounty mode it also publishes the current bounty world, whose environment the level loader uses.
class WorldArtChanger : public engine::Component {
public:
    enum class Type { Survival = 0, Bounty = 1 };

    engine::Ref<UIAnimator> anim;  // the cover drawn over the background while the art changes
    Type type = Type::Bounty;
    engine::Ref<engine::SceneObject> currentArt;
    std::shared_ptr<const SurvivalWorldInfo> currentWorld;

    static WorldArtChanger* Instance() { return instance_.Get(); }
    // The current bounty world as the menu shows it; none until a bounty-mode changer has seen it.
    static const std::shared_ptr<const SurvivalWorldInfo>& CurrentWorld() { return currentWorld_; }
    static void ClearCurrentWorld() { currentWorld_.reset(); }

    void OnCreated() override;
    void OnFirstTick() override;
    void OnRemoved() override;

    // Releases the shown art, waits half a second, makes the world's art and lifts the cover.
    engine::Routine UpdateArt(std::shared_ptr<const SurvivalWorldInfo> world);

private:
    void HandleWorldChange(int32_t old, int32_t now);
    void HandleLevelChange(const SurvivalWorldInfo* world);
    void StartSwap();
    void HandleCoverFinished(bool shown);
    void ReleaseArt();

    engine::RoutineHandle artCreator;
    engine::Subscription worldSubscription_, levelSubscription_, coverSubscription_;
    bool subscribed_ = false;
    bool swapPending_ = false;

    static inline engine::Ref<WorldArtChanger> instance_;
    static inline std::shared_ptr<const SurvivalWorldInfo> currentWorld_;
};
