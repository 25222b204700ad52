/*
 * Routes a resolution request to an installed handler or, without one, straight into the stored
 * size. The handler and the resolution list are function-local statics, built on first use, so
 * static initialisers elsewhere can already call in.
 */
#include "platform/core/Screen.h"

namespace engine {

namespace {
std::function<void(int, int, bool)>& Handler() {
    static std::function<void(int, int, bool)> handler;
    return handler;
}
std::vector<Resolution>& List() {
    static std::vector<Resolution> list{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
    return list;
}
}  // namespace

const std::vector<Resolution>& Screen::Resolutions() { return List(); }
void Screen::SetResolutions(std::vector<Resolution> resolutions) { List() = std::move(resolutions); }
void Screen::SetResolutionHandler(std::function<void(int, int, bool)> handler) { Handler() = std::move(handler); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    fullScreen_ = fullScreen;
    if (Handler()) {
        // This path leaves width_ and height_ alone; they change when SetSize is called.
        Handler()(width, height, fullScreen);
    } else {
        SetSize(width, height, dpi_);
    }
}

void Screen::SetSize(int width, int height, float dpi) {
    width_ = width;
    height_ = height;
    dpi_ = dpi;
}

}  // namespace engine
