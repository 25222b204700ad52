/*
 * Turns a force into one of the claimed instance's impulse sources and fires it, so callers need
 * no reference to the component.
 */
#include "combat/CameraShake.h"

#include "app/SingleInstance.h"

void CameraShake::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

void CameraShake::Shake(Force force) {
    CameraShake* shake = instance_.Get();
    if (!shake) return;
    engine::CameraImpulseSource* source = nullptr;
    switch (force) {
        case Force::Shoot:
            source = shake->shootSource.Get();
            break;
        case Force::Strong:
            source = shake->strongSource.Get();
            break;
        // Light shares this branch with any value outside the enum.
        default:
            source = shake->lightSource.Get();
            break;
    }
    if (source) source->GenerateImpulse();
}
