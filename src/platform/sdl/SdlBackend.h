#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer;
class SdlAudioDevice;
class SdlHaptics;

// The desktop back end: a resizable landscape window, the mouse as finger 0 and real touch fingers,
// the keyboard, and the shape renderer. Vertical sync is off; frames are paced to the target rate.
class SdlBackend : public Backend {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "Tuskvale";
    };
    explicit SdlBackend(const Options& options);
    ~SdlBackend() override;

    bool IsHeadless() const override { return false; }
    bool PollEvents() override;
    double FrameDelta() override;
    double RealtimeNow() override;
    void Render() override;
    void Present() override;
    void PaceFrame(int targetFrameRate) override;
    bool SaveScreenshot(const std::string& path) override;

private:
    void UpdateScreenSize();
    int FingerId(int64_t sdlFinger);
    // Ends every held touch and the mouse finger as cancelled.
    void CancelTouches();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<SdlHaptics> haptics_;
    uint64_t start_ = 0;
    uint64_t lastFrame_ = 0;
    uint64_t frameStart_ = 0;
    std::map<int64_t, int> fingers_;
    bool mouseDown_ = false;
};

}  // namespace engine
