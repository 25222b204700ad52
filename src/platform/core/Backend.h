#pragma once
#include <string>

namespace engine {

// What the frame loop needs of a back end (headless, SDL2 desktop).
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    // Feeds this frame's input into Input::Inject; returns false when the user closed the window.
    virtual bool PollEvents() = 0;
    // Unscaled seconds since the previous frame.
    virtual double FrameDelta() = 0;
    // Real seconds since start-up.
    virtual double RealtimeNow() = 0;
    // Draws the frame; Present shows it (a screenshot is read in between).
    virtual void Render() = 0;
    virtual void Present() {}
    // Holds the frame to the application's target frame rate (does nothing when there is none).
    virtual void PaceFrame(int targetFrameRate) = 0;
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
};

// No window, no sound: a fixed frame time of 1/60 s, so runs repeat to the bit.
class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    bool IsHeadless() const override { return true; }
    bool PollEvents() override { return true; }
    double FrameDelta() override { return kFrameTime; }
    double RealtimeNow() override { return elapsed_ += kFrameTime; }
    void Render() override {}
    void PaceFrame(int) override {}

private:
    double elapsed_ = 0.0;
};

}  // namespace engine
