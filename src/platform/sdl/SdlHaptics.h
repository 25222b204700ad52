#pragma once

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

// The haptic pulses on the machine's first game controller that can rumble, else its first haptic
// device with a rumble effect. Without either, nothing is installed and the pulses are only logged.
class SdlHaptics {
public:
    SdlHaptics();
    ~SdlHaptics();
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    bool HasDevice() const { return controller_ || haptic_; }

private:
    bool Play(float strength, float seconds);
    _SDL_GameController* controller_ = nullptr;
    _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace engine
