/*
 * A gas cloud that hurts the player within its bounds while emitting. Setup supplies the damage
 * and the target, Emit moves the cloud's objects to another layer, and Reuse puts the recorded
 * layers back for the next flight.
 */
#include "combat/bosses/zevide/PsychoGasDamage.h"

#include <bit>

#include "app/Helper.h"
#include "combat/Damage.h"
#include "combat/PlayerController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void PsychoGasDamage::Setup(uint64_t damage, glm::vec3 position, engine::Ref<PlayerController> target) {
    enemy = std::move(target);
    damagePerSecond = damage;
    targetPosition = position;
}

void PsychoGasDamage::OnCreated() {
    ZevideZerizuvivGas::OnCreated();
    auto record = [this](auto& self, engine::SceneObject& object) -> void {
        builtLayers_.emplace_back(&object, object.Layer());
        for (size_t i = 0; i < object.ChildCount(); ++i)
            self(self, *object.Child(i));
    };
    // Records the root and then its descendants, before an emission can change their layers.
    record(record, Owner());
}

void PsychoGasDamage::Reuse() {
    ZevideZerizuvivGas::Reuse();
    for (auto& [object, layer] : builtLayers_) {
        if (object) object->SetLayer(layer);
    }
}

// The layer is the mask's highest set bit: a mask of 256 has bit width 9 and gives layer 8. A mask
// of 0 leaves the layers alone.
void PsychoGasDamage::Emit(float seconds) {
    ZevideZerizuvivGas::Emit(seconds);
    // The emitting cloud only tests its bounds: on its own layer bullets pass through it.
    if (triggerMask != 0) Utilities::Helper::SetLayerRecursively(Owner(), std::bit_width(triggerMask) - 1);
}

void PsychoGasDamage::Tick() {
    Fly();
    PlayerController* target = enemy.Get();
    const engine::Collider2D* area = trigger.Get();
    if (!emiting || !target || !area) return;
    // Tests the player's position as a single point against the collider's bounds, not its exact
    // shape.
    if (!area->GetBounds().Contains(target->Owner().Position())) return;
    const uint64_t damage =
        TruncateDamage(static_cast<double>(engine::Time::DeltaTime()) * static_cast<double>(damagePerSecond));
    target->TakeDamage(damage);
    OnDealDamage.Invoke(damage);
}
