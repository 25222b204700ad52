#include "devtools/TouchDuelist.h"

#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "devtools/DuelReferee.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace devtools {

namespace {
using Type = engine::InputEvent::Type;
constexpr int64_t kShotEvery = 12;   // frames between taps on the enemy
constexpr int64_t kReaction = 8;     // frames from the enemy's shot to the hop
constexpr int64_t kHopsApart = 45;   // frames between two hops at the least
constexpr int64_t kIdleHop = 150;    // frames without a hop before one anyway
constexpr float kAimHeight = 0.62f;  // the head, above the character's origin
}  // namespace

TouchDuelist::TouchDuelist(DuelReferee& referee, TouchMovementType mode) : referee_(&referee), mode_(mode) {}

void TouchDuelist::Finger(int type, float x, float y) {
    engine::InputEvent e;
    e.type = static_cast<Type>(type);
    e.fingerId = 0;
    e.position = {x, y};
    engine::Input::Inject(e);
    down_ = e.type == Type::FingerDown || e.type == Type::FingerMove;
}

void TouchDuelist::StartHop(bool up, float w, float h) {
    const float y = mode_ == TouchMovementType::Tap ? (up ? 0.75f : 0.25f) : 0.5f;
    Finger(static_cast<int>(Type::FingerDown), 0.15f * w, y * h);
    hopUp_ = up;
    hopAt_ = frame_;
    hopEnds_ = frame_ + 2;
}

void TouchDuelist::Tick() {
    DuelReferee* referee = referee_.Get();
    PlayerController* me = referee ? referee->Character(DuelSide::Left) : nullptr;
    PlayerController* enemy = referee ? referee->Character(DuelSide::Right) : nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    if (!referee || !me || !enemy || !camera || !referee->FightStarted() || referee->IsOver()) {
        if (down_) Finger(static_cast<int>(Type::FingerUp), 0.0f, 0.0f);
        return;
    }
    if (!watching_ && enemy->Weapon()) {
        watching_ = true;
        enemy->Weapon()->OnShoot.Subscribe(Owner(), [this](int32_t, int32_t) { threatAt_ = frame_; });
    }
    const float w = static_cast<float>(engine::Screen::Width()),
                h = static_cast<float>(engine::Screen::Height());
    ++frame_;
    // A hop under way: the finger slides (swipe mode) and lifts.
    if (frame_ == hopEnds_) {
        const float y = mode_ == TouchMovementType::Tap ? (hopUp_ ? 0.75f : 0.25f) : (hopUp_ ? 0.8f : 0.2f);
        Finger(static_cast<int>(Type::FingerMove), 0.15f * w, y * h);
        Finger(static_cast<int>(Type::FingerUp), 0.15f * w, y * h);
        return;
    }
    if (frame_ < hopEnds_) return;
    const bool threatened = frame_ - threatAt_ == kReaction;
    if (me->OnGround() && frame_ - hopAt_ > kHopsApart && (threatened || frame_ - hopAt_ > kIdleHop)) {
        // Towards the open side of the stack, the other way from the last hop when both are open.
        bool up = !hopUp_;
        if (PlatformManager* platforms = me->Platforms(); platforms && me->CurrentCollider()) {
            const int index = platforms->GetPlatformId(me->CurrentCollider());
            if (platforms->IsTop(index)) up = false;
            if (platforms->IsGround(index)) up = true;
        }
        return StartHop(up, w, h);
    }
    if (down_) {
        Finger(static_cast<int>(Type::FingerUp), 0.0f, 0.0f);
        return;
    }
    if (frame_ % kShotEvery == 0 && enemy->OnGround()) {
        const glm::vec2 at =
            camera->WorldToScreenPoint(enemy->Owner().Position() + glm::vec3(0, kAimHeight, 0));
        Finger(static_cast<int>(Type::FingerDown), at.x, at.y);
    }
}

}  // namespace devtools
