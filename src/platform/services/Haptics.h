#pragma once
#include <functional>
#include <string>

namespace engine {

// The phone's vibration: short selection and success taps, and a continuous buzz of an intensity,
// sharpness and length that can be stopped early. A desktop has no motor: calls go to the listener (tests,
// the log of a developer build) and are otherwise dropped.
class Haptics {
public:
    struct Call {
        std::string kind;  // "selection", "success", "continuous", "stop"
        float intensity = 0.0f, sharpness = 0.0f, length = 0.0f;
    };
    static void Selection();
    static void Success();
    static void Continuous(float intensity, float sharpness, float length);
    static void StopContinuous();
    static void SetListener(std::function<void(const Call&)> listener);

private:
    static void Send(const Call& call);
};

}  // namespace engine
