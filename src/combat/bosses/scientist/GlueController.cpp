#include "combat/bosses/scientist/GlueController.h"

#include "app/ComponentExtensions.h"
#include "app/components/DissolveMaterials.h"
#include "combat/PlayerController.h"
#include "combat/bosses/scientist/GlueBullet.h"
#include "combat/bosses/scientist/GlueTurretController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void GlueController::Set(PlayerController& character, engine::Wait wait) {
    engine::SceneObject& o = Owner();
    if (!holding_) home_ = o.Parent();
    o.SetActive(true);
    player = &character;
    o.SetParent(&character.Owner(), false);
    o.SetLocalPosition({0.0f, 0.0f, 0.0f});
    o.SetLocalRotation(0.0f);
    ++character.Stuns;
    holding_ = true;
    hasTurret_ = static_cast<bool>(turret);
    if (dissolver) dissolver->Show();
    if (!matchEnd_.Active()) matchEnd_ = MatchEndSubscription([this] { Stop(); });
    ComponentExtensions::ExecuteLater(
        *this, [this] { Stop(); }, std::move(wait));
}

void GlueController::Release() {
    if (!holding_) return;
    holding_ = false;
    if (PlayerController* character = player.Get()) --character->Stuns;
}

void GlueController::Stop() {
    const bool wasHolding = holding_;
    Release();
    // The match-end subscription stays for the next glue of a pooled ball (it stops nothing unheld).
    if (!wasHolding) return;
    Owner().SetParent(nullptr, true);
    DissolveMaterials* fade = dissolver.Get();
    if (!fade || !fade->IsActiveAndEnabled()) {
        Go();
    } else if (&fade->Owner() == &Owner()) {
        fade->Hide([this] { Go(); });  // the fade ends with this object: `this` is there when it calls
    } else {
        fade->Hide([self = engine::Ref<GlueController>(this)] {
            if (self) self->Go();
        });
    }
}

void GlueController::Go() {
    engine::SceneObject* ball = home_.Get();
    auto* pooled = ball ? ball->GetComponent<GlueBullet>() : nullptr;
    if (!pooled || ball->IsBeingDestroyed()) {
        engine::Engine::Destroy(Owner());
        return;
    }
    Owner().SetActive(false);
    Owner().SetParent(ball, false);
    Owner().SetLocalPosition({0.0f, 0.0f, 0.0f});
    pooled->GlueReturned();
}

// The glue's routines end when it is switched off, so a glue that is switched off lets go at once.
void GlueController::Tick() {
    if (holding_ && hasTurret_ && !turret) Stop();
}

void GlueController::OnDeactivated() {
    Release();
}

void GlueController::OnRemoved() {
    Release();
    matchEnd_.Reset();
}
