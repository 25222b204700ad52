#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class BulletSuperBase;
class PlayerController;
class Target;
class WeaponBase;
struct BulletHitInfo;

// Counts how many of a character's bullets in a row have hit, up to maxCombo. It follows the weapon the
// character holds when it is made, for as long as it lives.
class ComboDetectorBase {
public:
    ComboDetectorBase(PlayerController* player, int32_t maxCombo);
    virtual ~ComboDetectorBase();
    ComboDetectorBase(const ComboDetectorBase&) = delete;
    ComboDetectorBase& operator=(const ComboDetectorBase&) = delete;

    int32_t maxCombo = 10;
    engine::Ref<PlayerController> Player;
    int32_t Combo() const { return combo_; }
    engine::Event<int32_t, int32_t> OnComboChange;  // (old, new)

    virtual void HandleBulletShot(glm::vec2 start, glm::vec2 direction, BulletSuperBase& bullet);
    virtual void ResetCombo();
    virtual void HandleHit(BulletSuperBase& bullet, Target& target, const BulletHitInfo& hit) = 0;
    virtual void HandleMiss(BulletSuperBase& bullet) = 0;

protected:
    void SetCombo(int32_t combo);
    // Runs `then` once on the bullet's first hit and once on its miss, while this detector lives.
    void Track(BulletSuperBase& bullet, std::function<void(Target&, const BulletHitInfo&)> onHit,
               std::function<void()> onMiss);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

private:
    int32_t combo_ = 0;
    std::weak_ptr<WeaponBase> weapon_;
    engine::Subscription shots_;
};
