/*
 * After a bounty match is set up, looks for a known boss brain on the match's enemy and, once the
 * result is out, adds that brain's figures to the PlayerDataSaver. Control passes through three
 * waits: six frames after setup, then the match's result, then three more frames before the brain
 * is read. The setup, delayed and result callbacks are guarded by lifetime_, so they do nothing
 * once the updater is gone.
 */
#include "persistence/user/BossesDataUpdater.h"

#include <fmt/format.h>

#include <memory>

#include "app/RoutineExecuter.h"
#include "app/RoutineExtensions.h"
#include "combat/PlayerController.h"
#include "combat/bosses/dracula/DraculaBossAI.h"
#include "combat/bosses/pulse/PulseBossAI.h"
#include "combat/bosses/pulse/ShieldController.h"
#include "combat/bosses/rat/RatBossAI.h"
#include "combat/bosses/zevide/PsychoBossAI.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBounty.h"
#include "persistence/user/PlayerDataSaver.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

BossesDataUpdater::BossesDataUpdater(PlayerDataSaver& saver) : saver_(saver) {
    OnGameReadyEvents::InstanceOrNew();
    setup_ = OnGameReadyEvents::SubscribeToSetup(lifetime_.Guard([this] { HandleSetup(); }));
}

BossesDataUpdater::~BossesDataUpdater() {
    OnGameReadyEvents::UnsubscribeFromSetup(setup_);
}

void BossesDataUpdater::HandleSetup() {
    RoutineExecuter::Execute(RoutineExtensions::ExecuteNextFrame(lifetime_.Guard([this] {
        if (!GameManagerBounty::Instance()) return;
        PlayerDataSaver& saver = saver_;
        // ManageBoss returns early when the enemy lacks the brain asked for, so of these four
        // calls only one that matches the enemy subscribes to the result.
        ManageBoss<PsychoBossAI>(
            [&saver](PsychoBossAI& ai) { saver.IncreasePsychoGasTime(ai.TotalTimeInsideGas()); });
        ManageBoss<RatBossAI>(
            [&saver](RatBossAI& ai) { saver.IncreaseViradozLaserTime(ai.TimeInsideLaser()); });
        ManageBoss<PulseBossAI>([&saver](PulseBossAI& ai) {
            auto* shield = ai.Owner().GetComponentInChildren<ShieldController>(true);
            // A boss with no ShieldController found below it adds zero hits.
            saver.IncreasePulseShieldHit(shield ? shield->HitCount() : 0);
        });
        ManageBoss<DraculaBossAI>([&saver](DraculaBossAI& ai) {
            engine::Log::Info(fmt::format(">>>>>>DRACULA TIMEE {}", ai.TimeInsideLights()));
            saver.IncreaseDraculaLightsTime(ai.TimeInsideLights());
        });
    }),
                                                                 6));
}

template <class T>
void BossesDataUpdater::ManageBoss(std::function<void(T&)> handler) {
    GameManagerBounty* match = GameManagerBounty::Instance();
    if (!match || !match->CurrentEnemy) return;
    T* brain = match->CurrentEnemy->Owner().template GetComponent<T>();
    if (!brain) return;
    engine::Ref<T> target(brain);
    // The callback needs its own subscription to unsubscribe, but that value exists only after
    // Subscribe returns. Capturing a shared holder lets the callback read what is stored later; a
    // copy captured here would still be empty.
    auto once = std::make_shared<engine::Subscription>();
    engine::Ref<GameManagerBounty> owner(match);
    *once = match->OnCompleteData.Subscribe(lifetime_.Guard([owner, once, target, handler](auto) {
        if (owner) owner->OnCompleteData.Unsubscribe(*once);
        RoutineExecuter::Execute(RoutineExtensions::ExecuteNextFrame(
            [target, handler] {
                // The brain may be destroyed during the three frames, so the Ref is tested before
                // use.
                if (target) handler(*target);
            },
            3));
    }));
}
