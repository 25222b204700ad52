/*
 * Runs a weapon from its creation through shots and reloads. Shoot asks CheckShot for permission,
 * takes a bullet from the pool, books the shot, announces the bullet, launches it and finally
 * raises OnShoot. The constructor's own OnShoot listener starts a reload when the magazine is
 * empty, and the reload runs as a routine on the character. Reloading and Drawing block shots
 * meanwhile. The weapon must be held by a shared pointer before it shoots or reloads, because both
 * call shared_from_this.
 */
#include "combat/weapons/WeaponBase.h"

#include <stdexcept>

#include "app/Helper.h"
#include "app/audio/AudioMngr.h"
#include "combat/Damage.h"
#include "combat/PlayerController.h"
#include "combat/bullets/BulletSpawnerPooling.h"
#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Time.h"

namespace {
// With a cool-down of 0.1 s, a shot 0.099995 s after the last one passes.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

WeaponBase::WeaponBase(std::shared_ptr<WeaponInfoBase> info, PlayerController* character)
    : InfoBase(std::move(info)) {
    // The reload time and the damage come from the holder's info: refused before anything is made.
    if (character && !character->Info()) {
        throw std::invalid_argument("The weapon '" + InfoBase->nameId + "' can't be made for '" +
                                    character->Owner().Name() + "': the character has no info asset");
    }
    engine::SceneObject* model = Utilities::Helper::CreateChild(nullptr, InfoBase->nameId, InfoBase->model);
    ModelInstance = model->GetComponent<WeaponModelBase>();
    if (ModelInstance) {
        if (ModelInstance->sprite) ModelInstance->sprite->SetActive(false);
        ModelInstance->info = InfoBase;
    }
    currentBullets = InfoBase->capacity;
    bulletSpawner = std::make_unique<BulletSpawnerPooling>(InfoBase->bulletTemplate, InfoBase->nameId);
    Player = character;
    // Without a holder the weapon stays undrawn, has no reload listener and keeps zero damage
    // totals.
    if (!character) return;

    Draw();
    if (ModelInstance) {
        modelRemoved_ = ModelInstance->OnRemovedEvents.Subscribe([this] { bulletSpawner->Clean(); });
    }
    // The first listener of every shot: an empty magazine reloads.
    OnShoot.Subscribe([this](int32_t left, int32_t) {
        if (left == 0) Reload();
        if (!InfoBase->isAutomatic && ModelInstance && ModelInstance->bulletShell)
            ModelInstance->bulletShell->Play();
    });
    reloadDelay = engine::WaitForSeconds(InfoBase->reloadTime * character->Info()->reloadTimeMultiplier);
    TotalDamagePerBullet = TruncateDamage(InfoBase->damagePerBullet * character->Info()->damageMultiplier);
    TotalDamagePerBulletHeadshot = 2 * TotalDamagePerBullet;
}

// No scene work here: the pools go with the model (its removal cleans them), and a weapon may be freed
// while the scene itself is torn down.
WeaponBase::~WeaponBase() {
    // The handler captures this, so it must not outlive the weapon.
    if (ModelInstance) ModelInstance->OnRemovedEvents.Unsubscribe(modelRemoved_);
}

bool WeaponBase::IsShooting() const {
    // Before the first shot lastShootTime is minus infinity, so the elapsed time is infinite and
    // this is false.
    return engine::Time::ScaledTime() - lastShootTime <= lastShotTimeThreshold;
}

bool WeaponBase::IsAutoShooting() const {
    return engine::Time::ScaledTime() - lastShootTime <= InfoBase->shootCooldown;
}

engine::SceneObject* WeaponBase::ShootPosition() const {
    if (ModelInstance && ModelInstance->shootPosition) return ModelInstance->shootPosition.Get();
    return Player ? &Player->Owner() : nullptr;
}

glm::vec2 WeaponBase::MuzzlePosition() const {
    engine::SceneObject* muzzle = ShootPosition();
    return muzzle ? glm::vec2(muzzle->Position()) : glm::vec2(0.0f);
}

void WeaponBase::Update() {
    if (!InfoBase->isAutomatic || !Player) return;
    const bool shooting = IsAutoShooting();
    // Effects are switched only when the state changes, not restarted on every call.
    if (shooting == onShootingTrigger) return;
    if (ModelInstance && ModelInstance->muzzleFlash) {
        if (shooting) {
            ModelInstance->muzzleFlash->Play();
            if (ModelInstance->bulletShell) ModelInstance->bulletShell->Play();
        } else {
            ModelInstance->muzzleFlash->Stop();
            if (ModelInstance->bulletShell) ModelInstance->bulletShell->Stop();
        }
    }
    onShootingTrigger = shooting;
}

void WeaponBase::Drop() {
    IsDrop = true;
    OnDrop.Invoke();
}

void WeaponBase::Draw() {
    // Stops a listener of OnDraw(true) from starting the draw again.
    if (Drawing) return;
    Drawing = true;
    OnDraw.Invoke(true);
    // Set before the closing event, so its listeners already see the weapon as drawn.
    IsDrawn = true;
    Drawing = false;
    OnDraw.Invoke(false);
}

void WeaponBase::Reload() {
    if (Reloading) {
        ResumeReload();
        return;
    }
    if (!Player) return;
    reload_ = Player->StartRoutine(ReloadRoutine(shared_from_this(), false));
}

void WeaponBase::ResumeReload() {
    // Reloading still set with no routine running marks a wait that was cut short.
    if (!Player || !Reloading || reload_.IsRunning()) return;
    reload_ = Player->StartRoutine(ReloadRoutine(shared_from_this(), true));
}

// The weapon is passed by value, so the routine's own shared pointer keeps it alive through the
// wait.
engine::Routine WeaponBase::ReloadRoutine(std::shared_ptr<WeaponBase> self, bool resumed) {
    if (!resumed) {
        self->Reloading = true;
        self->OnReload.Invoke(true);
    }
    co_await self->reloadDelay;
    // The state is updated before the event, so a listener sees a full magazine and no reload in
    // progress.
    self->Reloading = false;
    self->currentBullets = self->InfoBase->capacity;
    self->OnReload.Invoke(false);
}

WeaponBase::Gate WeaponBase::CheckShot() {
    if (!Player || Reloading || Drawing) return Gate::Refused;
    // A shot exactly one cool-down after the last is allowed, whatever the rounding of summed frame times.
    if (engine::Time::ScaledTime() - lastShootTime < InfoBase->shootCooldown - kTimeSlack)
        return Gate::Refused;
    if (InfoBase->onlyOnGround && !Player->OnGround()) return Gate::Refused;
    // Comes after the cool-down and ground checks, so a request they refuse does not start a
    // reload here.
    if (currentBullets <= 0) {
        Reload();
        return Gate::UsedUp;
    }
    if (!IsDrawn) {
        Draw();
        return Gate::UsedUp;
    }
    return Gate::Fire;
}

void WeaponBase::PlayShotSound() const {
    if (!InfoBase->shotSound.Clip()) return;
    using Utilities::Audio::AudioMngr;
    if (AudioMngr::Audio* effects = AudioMngr::TryPlayer(AudioMngr::Type::SFX))
        effects->Play(InfoBase->shotSound);
}

void WeaponBase::StartShot() {
    --currentBullets;
    lastShootTime = engine::Time::ScaledTime();
}

bool WeaponBase::Shoot(glm::vec2 direction) {
    const Gate gate = CheckShot();
    if (gate != Gate::Fire) return gate == Gate::UsedUp;
    const glm::vec2 muzzle = MuzzlePosition();
    BulletPoolingBase* bullet = bulletSpawner->Spawn(ShootPosition());
    // Spawning comes before StartShot, so a failed spawn costs no ammunition and no cool-down.
    if (!bullet) return false;
    if (!InfoBase->isAutomatic && ModelInstance && ModelInstance->muzzleFlash)
        ModelInstance->muzzleFlash->Play();
    StartShot();
    PlayShotSound();
    // Listeners get the bullet before Init, so they can subscribe to its events before it starts.
    OnBulletShotMoreInfo.Invoke(muzzle, direction, *bullet);
    OnBulletShot.Invoke(direction);
    bullet->Init(shared_from_this(), *Player, muzzle, direction);
    // Comes last because the constructor's listener may start a reload here, when the final bullet
    // is already launched.
    OnShoot.Invoke(currentBullets, InfoBase->capacity);
    return true;
}
