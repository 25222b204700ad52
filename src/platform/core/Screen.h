#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Resolution {
    int width = 0, height = 0, refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

// Screen metrics in pixels. The back end keeps them current (window resizes, rotation).
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    static Rect SafeArea() { return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }
    static ScreenOrientation Orientation() { return width_ >= height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait; }
    static bool FullScreen() { return fullScreen_; }
    // Seconds of no input before the screen sleeps; -1 never sleeps.
    static int SleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

    static const std::vector<Resolution>& Resolutions();
    static void SetResolution(int width, int height, bool fullScreen);

    // Back ends report their size here; the change handler lets the desktop window follow SetResolution.
    static void SetSize(int width, int height, float dpi = 96.0f);
    static void SetSafeArea(Rect area) { safeArea_ = area; }
    static void SetResolutionHandler(std::function<void(int, int, bool)> handler);
    static void SetResolutions(std::vector<Resolution> resolutions);

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpi_ = 96.0f;
    static inline Rect safeArea_{};
    static inline bool fullScreen_ = false;
    static inline int sleepTimeout_ = -2;  // the system setting
};

}  // namespace engine
