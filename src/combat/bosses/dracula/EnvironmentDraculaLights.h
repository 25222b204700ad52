#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Light2D.h"

// The lights of Dracula's level: each fades toward its target intensity and, once settled, may
// flicker within a band around it. The boss puts the primary lights out and back on; the secondary
// ones never go out with it.
class EnvironmentDraculaLights : public engine::Component {
public:
    class LightControllerInfo {
    public:
        engine::Ref<engine::Light2D> light;
        bool flicker = false;
        float flickerDelay = 0.2f;
        bool flickerWhenOff = false;
        float flickerRange = 0.2f;
        float startIntensity = 0.0f;
        float targetIntensity = 0.0f;
        float speed = 0.0f;
        bool isUpdatingIntensity = false;
        engine::Wait flickerDelayInstruction;
        float minIntensity = 0.0f;
        float maxIntensity = 1.0f;

        float StartIntensity() const { return startIntensity; }
        void Setup(float fadeSpeed);
        void Set(float target);
        void Restart() { Set(startIntensity); }
        // The per-frame fade (and the start of the flicker once settled).
        void Step();
        void StopFlickering();
        bool IsFlickering() const { return flicker_.IsRunning(); }

    private:
        engine::Routine Flicker();
        engine::RoutineHandle flicker_;
    };

    std::vector<LightControllerInfo> primaryLights;
    std::vector<LightControllerInfo> secondaryLights;
    float speed = 10.0f;
    float testValue = 0.0f;
    bool setValue = false;

    void OnCreated() override;
    void Tick() override;
    // The flickers run on the lights: they end with this controller.
    void OnRemoved() override;

    void SetValue(float value, bool onlyPrimary);
    void TurnOff(bool onlyPrimary) { SetValue(0.0f, onlyPrimary); }
    void TurnOn(bool onlyPrimary);
};
