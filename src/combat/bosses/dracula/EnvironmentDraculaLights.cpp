/*
 * Fades each light toward a target intensity and lets it flicker once it has arrived. Set chooses
 * the target and the flicker band, Step moves the light a little each frame, and the flicker is a
 * routine running on the light itself. A new fade stops the flicker first, since both write the
 * same intensity.
 */
#include "combat/bosses/dracula/EnvironmentDraculaLights.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {
// The fade covers a share of the remaining gap each frame, so it needs a distance at which to snap
// to the target.
constexpr float kSettled = 0.02f;
}  // namespace

using LightInfo = EnvironmentDraculaLights::LightControllerInfo;

void LightInfo::Setup(float fadeSpeed) {
    flickerDelayInstruction = engine::WaitForSeconds(flickerDelay);
    speed = fadeSpeed;
    const float now = light ? light->intensity : 0.0f;
    // The intensity the light has at set-up is the one Restart returns to.
    startIntensity = now;
    targetIntensity = now;
    Set(now);
}

void LightInfo::Set(float target) {
    minIntensity = target - flickerRange;
    maxIntensity = target + flickerRange;
    // With a range of 0.2 the band around 0 would be -0.2 to 0.2; collapsing it keeps an unlit
    // light dark even while its flicker routine runs.
    if (target == 0.0f && !flickerWhenOff) minIntensity = maxIntensity = 0.0f;
    if (light && light->intensity == target) return;
    StopFlickering();
    isUpdatingIntensity = true;
    targetIntensity = target;
}

void LightInfo::StopFlickering() {
    if (light && flicker_.IsRunning()) light->StopRoutine(flicker_);
    flicker_ = {};
}

void LightInfo::Step() {
    engine::Light2D* l = light.Get();
    if (!l || !l->Owner().ActiveInHierarchy()) return;
    if (std::abs(l->intensity - targetIntensity) <= kSettled) {
        l->intensity = targetIntensity;
        isUpdatingIntensity = false;
        if (flicker && !flicker_.IsRunning()) flicker_ = l->StartRoutine(Flicker());
    }
    // False once settled, so the flicker's random values are not faded back to the target.
    if (isUpdatingIntensity) {
        // At speed 10 and a 0.02 s frame t is 0.2, so a light going from 1 to 0 passes 0.8, then
        // 0.64. The clamp stops a long frame from overshooting.
        const float t = std::clamp(speed * engine::Time::DeltaTime(), 0.0f, 1.0f);
        l->intensity += (targetIntensity - l->intensity) * t;
    }
}

// Runs on the light itself: it ends with the light.
engine::Routine LightInfo::Flicker() {
    while (true) {
        co_await flickerDelayInstruction;
        engine::Light2D* l = light.Get();
        if (!l) co_return;
        l->intensity = engine::Random::Range(minIntensity, maxIntensity);
    }
}

void EnvironmentDraculaLights::OnCreated() {
    for (LightInfo& l : primaryLights)
        l.Setup(speed);
    for (LightInfo& l : secondaryLights)
        l.Setup(speed);
}

void EnvironmentDraculaLights::Tick() {
    for (LightInfo& l : primaryLights)
        l.Step();
    for (LightInfo& l : secondaryLights)
        l.Step();
    // A one-shot switch: it applies testValue to both groups once, then clears itself.
    if (setValue) {
        setValue = false;
        SetValue(testValue, false);
    }
}

void EnvironmentDraculaLights::OnRemoved() {
    for (LightInfo& l : primaryLights)
        l.StopFlickering();
    for (LightInfo& l : secondaryLights)
        l.StopFlickering();
}

void EnvironmentDraculaLights::SetValue(float value, bool onlyPrimary) {
    for (LightInfo& l : primaryLights)
        l.Set(value);
    if (onlyPrimary) return;
    for (LightInfo& l : secondaryLights)
        l.Set(value);
}

// Unlike SetValue, which gives one value to all, this returns each light to its own starting
// intensity.
void EnvironmentDraculaLights::TurnOn(bool onlyPrimary) {
    for (LightInfo& l : primaryLights)
        l.Restart();
    if (onlyPrimary) return;
    for (LightInfo& l : secondaryLights)
        l.Restart();
}
