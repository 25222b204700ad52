#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The phone's vibration: short patterns (selection, success, failure, light impact) and a continuous
// buzz of an intensity, sharpness and length that can be stopped early. Each pulse goes to the device
// the back end gave (a game controller's rumble or a haptic device), else it is logged at debug level;
// the listener (tests) and the record of recent pulses see every one.
class Haptics {
public:
    struct Call {
        std::string kind;  // "selection", "success", "failure", "light", "continuous", "stop"
        float intensity = 0.0f, sharpness = 0.0f, length = 0.0f;
    };
    static void Selection();
    static void Success();
    static void Failure();
    static void LightImpact();
    static void Continuous(float intensity, float sharpness, float length);
    static void StopContinuous();
    static void SetListener(std::function<void(const Call&)> listener);
    // The motor: answers true when it played the pulse. None on a machine without a device.
    static void SetDevice(std::function<bool(const Call&)> device);
    // The latest pulses (at most 256), oldest first; the engine's reset empties it.
    static const std::vector<Call>& Recorded();
    static void ClearRecorded();

private:
    static void Send(const Call& call);
};

}  // namespace engine
