/*
 * Tracks which platform is under fire by passing each call on to a list of detectors, skipping
 * empty slots. Setup gives them one shared threshold and subscribes to their shots, which keeps
 * the last platform hit in lastShotPlatform. The queries then combine that memory with what the
 * detector reports now.
 */
#include "combat/DetectPlatformManagerShots.h"

void DetectPlatformManagerShots::Setup(PlatformManager& manager) {
    PlatformManagerModuleBase::Setup(manager);
    for (auto& detector : platformDetectors) {
        if (!detector) continue;
        detector->Setup(beingShotThreshold);
        detector->OnDetectShot.Subscribe(*this, [this](Platform& platform) { lastShotPlatform = &platform; });
    }
}

void DetectPlatformManagerShots::AddWeapon(WeaponBase& weapon) {
    for (auto& detector : platformDetectors) {
        if (detector) detector->AddWeaponToDetection(weapon);
    }
}

void DetectPlatformManagerShots::RemoveWeapon(WeaponBase& weapon) {
    for (auto& detector : platformDetectors) {
        if (detector) detector->RemoveWeaponFromDetection(weapon);
    }
}

bool DetectPlatformManagerShots::IsBeingShot(const Platform* platform) const {
    if (!platform) return false;
    for (auto& detector : platformDetectors) {
        // The first detector found for the platform decides, and later ones for the same platform
        // are not asked.
        if (detector && detector->platform.Get() == platform) return detector->IsBeingShot();
    }
    return false;
}

Platform* DetectPlatformManagerShots::CurrentShotPlatform() const {
    Platform* last = lastShotPlatform.Get();
    // The remembered platform counts only while it is still being shot: once it goes quiet the
    // result is null, even if a platform hit earlier is still under fire.
    return last && IsBeingShot(last) ? last : nullptr;
}

bool DetectPlatformManagerShots::IsCurrentShotPlatform(const Platform* platform) const {
    return platform && platform == CurrentShotPlatform();
}
