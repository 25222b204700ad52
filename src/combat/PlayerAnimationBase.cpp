#include "combat/PlayerAnimationBase.h"

#include <algorithm>
#include <cmath>

#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponsInCharacterDB.h"
#include "match/EnvironmentManager.h"
#include "platform/core/Time.h"
#include "platform/render/ShapeRenderer.h"

void PlayerAnimationBase::OnCreated() {
    if (!Player) Player = Owner().GetComponentInParent<PlayerController>();
    if (!Player) return;
    Player->SubscribeToSetup([self = engine::Ref<PlayerAnimationBase>(this)] {
        if (self) self->Setup();
    });
}

void PlayerAnimationBase::Setup() {
    HoldWeapon(Player->Weapon());
    Player->OnWeaponChange.Subscribe(*this, [this](WeaponBase*, WeaponBase* now) { HoldWeapon(now); });
    Player->OnDeath.Subscribe(*this, [this] {
        deathTime_ = engine::Time::ScaledTime();
        engine::SceneObject& root = visual ? *visual : Owner();
        for (auto* shape : root.GetComponentsInChildren<engine::ShapeRenderer>(true))
            fading_.emplace_back(shape);
    });
    FaceTowards({0.0f, Player->Owner().Position().y});
}

void PlayerAnimationBase::HoldWeapon(WeaponBase* weapon) {
    if (!weapon || !weapon->ModelInstance || !weaponContainer) return;
    WeaponModelBase& model = *weapon->ModelInstance;
    model.Owner().SetParent(weaponContainer.Get(), false);
    const bool placed = static_cast<bool>(weaponInCharacter);
    model.Owner().SetLocalPosition(placed ? weaponInCharacter->Position(*weapon) : model.rightHandPosition);
    model.Owner().SetLocalRotation(
        (placed ? weaponInCharacter->Rotation(*weapon) : model.rightHandRotation).z);
    model.Owner().SetLocalScale(placed ? weaponInCharacter->Scale(*weapon) : model.rightHandScale);
    if (model.sprite) model.sprite->SetActive(true);
    if (placed && weaponContainer) weaponContainer->SetLocalPosition(weaponInCharacter->AimPosition(*weapon));
    weapon->OnBulletShot.Subscribe(*this, [this](glm::vec2 direction) {
        lastShotAim_ = engine::Time::ScaledTime();
        Aim(direction);
    });
}

void PlayerAnimationBase::FaceTowards(glm::vec2 point) {
    const glm::vec2 from(Player ? Player->Owner().Position() : Owner().Position());
    const glm::vec2 d = point - from;
    if (glm::length(d) > 0.0f) Aim(d / glm::length(d));
}

void PlayerAnimationBase::Aim(glm::vec2 direction) {
    if (direction.x != 0.0f) facing_ = direction.x > 0.0f ? 1.0f : -1.0f;
    if (visual) {
        glm::vec3 s = visual->LocalScale();
        s.x = std::abs(s.x) * facing_;
        visual->SetLocalScale(s);
    }
    // In the mirrored frame the arm's angle is measured from the facing side.
    if (aimPivot) aimPivot->SetLocalRotation(glm::degrees(std::atan2(direction.y, std::abs(direction.x))));
}

void PlayerAnimationBase::Tick() {
    if (deathTime_ < 0.0f) {
        // Between shots (and for weapons that report no bullets) look at the opponent's chest.
        if (engine::Time::ScaledTime() - lastShotAim_ < 0.4f || !Player) return;
        EnvironmentManager* environment = EnvironmentManager::Instance();
        if (PlayerController* enemy = environment ? environment->GetEnemyOf(Player.Get()) : nullptr) {
            const glm::vec2 from(aimPivot ? aimPivot->Position() : Owner().Position());
            const glm::vec2 d = glm::vec2(enemy->Owner().Position()) + glm::vec2(0.0f, 0.3f) - from;
            if (glm::length(d) > 0.0f) Aim(d / glm::length(d));
        }
        return;
    }
    if (deathFadeTime <= 0.0f) return;
    const float t = std::clamp((engine::Time::ScaledTime() - deathTime_) / deathFadeTime, 0.0f, 1.0f);
    SetFade(1.0f - t);
    if (visual) visual->SetLocalRotation(-facing_ * 80.0f * t);  // topples backwards as it fades
}

void PlayerAnimationBase::SetFade(float fade) {
    for (auto& shape : fading_) {
        if (shape) shape->SetFloat("_Fade", fade);
    }
}
