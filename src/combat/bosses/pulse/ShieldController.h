#pragma once
#include <cstdint>

#include "app/audio/ClipInfo.h"
#include "combat/bullets/RicochetSurface.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ShapeRenderer.h"

class PlayerController;

// The Pulse boss's shield, on a child of the boss. While it is up the boss cannot be hurt and shots
// that hit it bounce off (by default at the boss's opponent); every hit is counted. When it is shot
// down, dropped, switched off or removed the boss can be hurt again.
class ShieldController : public RicochetSurface {
public:
    enum class RicochetType : int32_t { ToPlayer = 0, Reflect = 1 };

    // The shield's look: its sprite fades toward maxFade when raised, toward minimumFade as its health
    // falls, and out when it drops.
    class ShieldRenderer {
    public:
        Utilities::Audio::ClipInfo onSFX;
        Utilities::Audio::ClipInfo offSFX;
        Utilities::Audio::ClipInfo hitSFX;
        float speed = 10.0f;
        float minimumFade = 0.2f;
        float maxFade = 0.851f;
        engine::Ref<engine::ShapeRenderer> renderer;
        ShieldController* shield = nullptr;  // the component that holds this part
        float targetAlpha = 0.0f;
        float a = 0.0f;

        void Setup(ShieldController& owner);
        // The sprite's "_Fade": its opacity.
        void SetFade(float fade);
        void EnableShield();
        void DisableShield();
        void Tick();

    private:
        void OnHealthChanged(uint64_t previous, uint64_t now);
        float baseAlpha_ = 1.0f;
    };

    engine::Ref<PlayerController> player;
    engine::Ref<PlayerController> enemy;
    ShieldRenderer renderer;
    engine::Ref<engine::Collider2D> col;
    RicochetType ricochetType = RicochetType::ToPlayer;
    engine::Event<int32_t> OnHitCountChange;
    engine::Event<> OnShieldEnabled;
    engine::Event<> OnShieldDisabled;
    bool startRaised = false;

    bool IsActive() const { return isActive_; }
    int32_t HitCount() const { return hitCount_; }

    void EnableShield();
    void DisableShield();
    void TakeDamage(uint64_t damage) override;
    void HandleDeath() override;
    glm::vec2 GetRicochetDirection(const BulletSuperBase& bullet, const BulletHitInfo& record) const override;
    // The bounced shot takes the shield's layer, so it now belongs to the shield's side.
    virtual void ChangeLayer(const BulletSuperBase& bullet, const BulletHitInfo& record) const;

    void OnFirstTick() override;
    void Tick() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    // Lets the boss be hurt again, once for each time the shield made it invincible.
    void ReleaseBoss();

    bool isActive_ = false;
    bool holdsInvincible_ = false;
    int32_t hitCount_ = 0;
};
