/*
 * Swaps the world art on the map behind a cover. Depending on the type, a change of bounty world
 * or of survival level picks the world, and StartSwap waits until the cover is up or on its way
 * up. UpdateArt then drops the old art, asks for the new one and takes the cover down once it is
 * in place. A newer swap stops the running routine, so the last chosen world wins.
 */
#include "ui/bounty/WorldArtChanger.h"

#include <utility>

#include "app/SingleInstance.h"
#include "meta/survival/SurvivalManager.h"
#include "meta/survival/SurvivalWorldSection.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"
#include "ui/UIAnimator.h"

void WorldArtChanger::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

void WorldArtChanger::OnFirstTick() {
    engine::Ref<WorldArtChanger> self(this);
    if (anim)
        coverSubscription_ = anim->OnAnimationFinish.Subscribe(Owner(), [self](bool shown) {
            if (self) self->HandleCoverFinished(shown);
        });
    subscribed_ = true;
    if (type == Type::Bounty) {
        BountyManager& bounties = BountyManager::Instance();
        worldSubscription_ = bounties.OnWorldChange.Subscribe(Owner(), [self](int32_t old, int32_t now) {
            if (self) self->HandleWorldChange(old, now);
        });
        bounties.GetCurrentWorld([self](const SurvivalWorldInfo* world) {
            // The old index is given as -1 so that the first world is not taken for an unchanged
            // one and skipped.
            if (self && world) self->HandleWorldChange(-1, world->Index());
        });
        return;
    }
    SurvivalManager& survival = SurvivalManager::Instance();
    levelSubscription_ = survival.OnLevelChange.Subscribe(
        Owner(), [self](SurvivalManager::SurvivalLevelId, SurvivalManager::SurvivalLevelId now) {
            if (self && now.section) self->HandleLevelChange(now.section->World());
        });
    survival.GetCurrentLevel(
        [self](const SurvivalWorldSection* section, int32_t) {
            if (self && section) self->HandleLevelChange(section->World());
        },
        {});
}

void WorldArtChanger::HandleWorldChange(int32_t old, int32_t now) {
    if (old == now) return;
    auto db = BountyManager::DB();
    const BountiesDB::BountyWorld* world = db ? db->GetWorld(now) : nullptr;
    // An unknown world leaves this null; the swap still runs, removes the old art and ends with
    // the cover up.
    currentWorld = world ? world->worldInfo.asset : nullptr;
    // The published world belongs to the run: the engine's reset forgets it.
    static const bool forgotOnReset = (engine::Engine::AddResetStep([] { ClearCurrentWorld(); }), true);
    (void)forgotOnReset;
    currentWorld_ = currentWorld;
    StartSwap();
}

// The survival map shows its current level's world; the published bounty world stays as it is.
void WorldArtChanger::HandleLevelChange(const SurvivalWorldInfo* world) {
    if (!world) return;
    // Levels of the same world share its art, so moving between them starts no swap.
    if (currentWorld && currentWorld->Index() == world->Index()) return;
    std::shared_ptr<const SurvivalWorldInfo> found;
    for (const auto& ref : SurvivalManager::Instance().worlds) {
        // Finds the shared pointer that belongs to the raw one, since UpdateArt has to keep the
        // world alive across frames.
        if (ref.Get() == world) found = ref.asset;
    }
    currentWorld = found;
    StartSwap();
}

// The swap runs under the cover: at once when it is up or going up, else once its show has finished
// (an inactive cover jumps up and finishes at once).
void WorldArtChanger::StartSwap() {
    if (!anim || anim->Showing()) {
        swapPending_ = false;
        StopRoutine(artCreator);
        artCreator = StartRoutine(UpdateArt(currentWorld));
        return;
    }
    // Set before the cover is moved, because its finish event may arrive during the call.
    // Whichever comes first, the event or the direct call below, clears the flag, and the other
    // then returns without starting a second swap.
    swapPending_ = true;
    if (!anim->Owner().ActiveInHierarchy()) {
        anim->ForceSkipAnimation(true);
        HandleCoverFinished(true);
        return;
    }
    anim->Show();
}

void WorldArtChanger::HandleCoverFinished(bool shown) {
    // The finish of a hide, or of a show that no swap waits for, is ignored.
    if (!shown || !swapPending_) return;
    swapPending_ = false;
    StopRoutine(artCreator);
    artCreator = StartRoutine(UpdateArt(currentWorld));
}

void WorldArtChanger::ReleaseArt() {
    if (currentArt) engine::Engine::Destroy(*currentArt);
    currentArt = nullptr;
}

engine::Routine WorldArtChanger::UpdateArt(std::shared_ptr<const SurvivalWorldInfo> world) {
    // The old art goes before the wait, so it is gone even when the new art fails or there is no
    // world to show.
    ReleaseArt();
    co_await engine::WaitForSeconds(0.5f);
    if (!world) co_return;
    // Shared with the answer, which may come after this routine was stopped by a newer swap: art
    // nobody waits for any more is not kept.
    struct Answer {
        bool done = false;
        bool abandoned = false;
        engine::Ref<engine::SceneObject> art;
    };
    auto answer = std::make_shared<Answer>();
    world->CreateArtAsync([answer](engine::SceneObject* art) {
        if (answer->abandoned) {
            if (art) engine::Engine::Destroy(*art);
            return;
        }
        answer->art = art;
        answer->done = true;
    });
    // The destructor runs when the routine ends or its frame is destroyed. If no answer has come
    // by then, it marks the request abandoned, and the callback destroys the late art instead of
    // storing it.
    struct Abandon {
        std::shared_ptr<Answer> answer;
        ~Abandon() { answer->abandoned = !answer->done; }
    } abandon{answer};
    // The answer is polled once a frame; one given during the call itself skips the loop.
    while (!answer->done)
        co_await engine::NextFrame();
    engine::SceneObject* created = answer->art.Get();
    if (!created) {
        // The cover stays up until the next swap.
        engine::Log::Warning("The world's art could not be made; the cover stays");
        co_return;
    }
    created->SetParent(&Owner(), false);
    created->SetAsFirstSibling();
    currentArt = created;
    // Only now, with the new art parented and recorded for ReleaseArt, may the cover go down;
    // sooner would show an empty map.
    if (anim) anim->Hide();
    artCreator = {};
}

void WorldArtChanger::OnRemoved() {
    if (subscribed_) {
        if (type == Type::Bounty) {
            if (auto* bounties = BountyManager::Existing())
                bounties->OnWorldChange.Unsubscribe(worldSubscription_);
        }
        if (anim) anim->OnAnimationFinish.Unsubscribe(coverSubscription_);
    }
    ReleaseArt();
    ReleaseSingleInstance(instance_, *this);
}
