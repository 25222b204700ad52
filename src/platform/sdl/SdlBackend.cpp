/*
 * Runs the game on SDL2: it opens the window and renderer, gives the engine its text input,
 * resolution and URL handlers, and turns SDL events into engine input. PollEvents stamps the start
 * of a frame and PaceFrame waits relative to that stamp, so polling comes first. Screen counts
 * renderer pixels with y upwards, SDL's events have y downwards, so mouse and finger positions are
 * converted on the way in. The left mouse button doubles as finger 0, beside real fingers numbered
 * from 1.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/TextInput.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlRenderer.h"

namespace engine {

namespace {

// Relies on Key listing its letters, digits and function keys in the same unbroken order as SDL:
// SDLK_c is two past SDLK_a, so it becomes Key::A + 2. A key without a counterpart gives None,
// which PollEvents drops.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_COMMA: return Key::Comma;
        case SDLK_PERIOD: return Key::Period;
        case SDLK_SLASH: return Key::Slash;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// SDL counts the composition's caret in characters; the game counts bytes of UTF-8.
int CompositionCursorByte(const std::string& text, int characters) {
    // Each round passes one character: its first byte, then its continuation bytes (10xxxxxx). In
    // "aéb", 2 characters end at byte 3. A count beyond the text stops at its end.
    size_t i = 0;
    for (int n = 0; n < characters && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return static_cast<int>(i);
}

MouseButton MapButton(uint8_t b) {
    return b == SDL_BUTTON_RIGHT ? MouseButton::Right : b == SDL_BUTTON_MIDDLE ? MouseButton::Middle : MouseButton::Left;
}

}  // namespace

SdlBackend::SdlBackend(const Options& options) {
    // Stops SDL from echoing touches as mouse events and the mouse as touches. PollEvents makes
    // finger 0 from the mouse itself, so an echo would count one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("The window could not be opened: ") + SDL_GetError());
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) throw std::runtime_error(std::string("No renderer for the window: ") + SDL_GetError());
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, TUSKVALE_FONT);
    // Text input is on only while a text field is edited (on a phone that is the on-screen keyboard).
    SDL_StopTextInput();
    // The caret's y runs up from the bottom, SDL's runs down from the top: on a screen 720 high, a
    // yMax of 100 becomes a top of 620.
    TextInput::SetHandler({[this](Rect caret) {
                               SDL_Rect r{static_cast<int>(caret.x), Screen::Height() - static_cast<int>(caret.yMax()),
                                          std::max(1, static_cast<int>(caret.width)),
                                          std::max(1, static_cast<int>(caret.height))};
                               SDL_SetTextInputRect(&r);
                               SDL_StartTextInput();
                           },
                           [] { SDL_StopTextInput(); },
                           [] {
                               // SDL allocates this text, so it is copied and then given back with
                               // SDL_free; null reads as an empty string.
                               char* text = SDL_GetClipboardText();
                               std::string out = text ? text : "";
                               SDL_free(text);
                               return out;
                           },
                           [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    UpdateScreenSize();
    Screen::SetResolutionHandler([this](int w, int h, bool fullScreen) {
        SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Desktop full screen takes the display's own resolution, so w and h matter only for a
        // window.
        if (!fullScreen) SDL_SetWindowSize(window_, w, h);
        UpdateScreenSize();
    });
    Application::SetUrlHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    audio_ = std::make_unique<SdlAudioDevice>();
    haptics_ = std::make_unique<SdlHaptics>();
    // One reading for all three, so RealtimeNow starts near zero and the first FrameDelta leaves
    // out the start-up work above.
    start_ = lastFrame_ = frameStart_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    // The handlers call into SDL or this object, so they are removed first. Haptics, sound and the
    // renderer wrapper then go while SDL still runs, the wrapper before the SDL renderer it was
    // built on.
    TextInput::SetHandler({});
    Screen::SetResolutionHandler({});
    Application::SetUrlHandler({});
    haptics_.reset();
    audio_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

// Takes the size in output pixels, not window units: a 1280x720 window on a display scaled by 2
// can report 2560x1440. Without a usable DPI, 96 stands in.
void SdlBackend::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    float dpi = 96.0f;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr);
    Screen::SetSize(w, h, dpi > 0 ? dpi : 96.0f);
}

// Returns the index a finger already has, or records a new one that lasts until its FINGERUP or
// CancelTouches. With 1 and 3 taken, the next finger gets 2.
int SdlBackend::FingerId(int64_t sdlFinger) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    // The smallest free index from 1 (0 is the mouse), as a phone numbers the fingers on the glass.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    return fingers_[sdlFinger] = id;
}

// Sends FingerCancel for a held left mouse button (finger 0) and for each recorded finger, then
// forgets them all, which frees their indices.
void SdlBackend::CancelTouches() {
    InputEvent in;
    in.type = InputEvent::Type::FingerCancel;
    if (mouseDown_) {
        mouseDown_ = false;
        in.fingerId = 0;
        Input::Inject(in);
    }
    for (const auto& [finger, id] : fingers_) {
        in.fingerId = id;
        Input::Inject(in);
    }
    fingers_.clear();
}

// Drains SDL's queue into Input and the engine. A quit event makes the result false, but the
// events queued behind it are still handled.
bool SdlBackend::PollEvents() {
    frameStart_ = SDL_GetPerformanceCounter();
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // Mouse positions arrive in window units. With a window of 800x600 and a screen of 1600x1200,
    // a click at (100, 50) becomes (200, 1100).
    const float sx = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, windowW));
    const float sy = static_cast<float>(Screen::Height()) / static_cast<float>(std::max(1, windowH));
    auto mousePos = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * sx, static_cast<float>(Screen::Height()) - static_cast<float>(y) * sy);
    };
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        InputEvent in;
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED also follows SDL_SetWindowSize, which RESIZED would miss.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Engine::DispatchAppPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) Engine::DispatchAppPause(false);
                // Touches held when the window loses focus end without counting as a release.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelTouches();
                break;
            case SDL_APP_WILLENTERBACKGROUND: Engine::DispatchAppPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Engine::DispatchAppPause(false); break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, already seen as one
                in.type = InputEvent::Type::MouseMove;
                in.position = mousePos(e.motion.x, e.motion.y);
                Input::Inject(in);
                // A drag moves finger 0 as well; a plain hover moves only the mouse.
                if (mouseDown_) {
                    in.type = InputEvent::Type::FingerMove;
                    in.fingerId = 0;
                    Input::Inject(in);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                in.type = down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
                in.position = mousePos(e.button.x, e.button.y);
                in.button = MapButton(e.button.button);
                Input::Inject(in);
                // mouseDown_ must differ from the new state: a release that comes after
                // CancelTouches has cleared it sends MouseUp but no finger event.
                if (in.button == MouseButton::Left && mouseDown_ != down) {
                    mouseDown_ = down;
                    // Released outside the window: the touch is cancelled, not lifted at some point.
                    const bool outside = e.button.x < 0 || e.button.y < 0 || e.button.x >= windowW ||
                                         e.button.y >= windowH;
                    in.type = down      ? InputEvent::Type::FingerDown
                              : outside ? InputEvent::Type::FingerCancel
                                        : InputEvent::Type::FingerUp;
                    in.fingerId = 0;
                    Input::Inject(in);
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                in.type = InputEvent::Type::Wheel;
                // preciseY keeps the fractions of smooth wheels and touchpads, which the
                // whole-number y loses.
                in.wheel = e.wheel.preciseY;
                Input::Inject(in);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                in.type = e.type == SDL_FINGERDOWN   ? InputEvent::Type::FingerDown
                          : e.type == SDL_FINGERUP ? InputEvent::Type::FingerUp
                                                   : InputEvent::Type::FingerMove;
                in.fingerId = FingerId(e.tfinger.fingerId);
                // Finger positions are fractions of the window, so they scale straight to the
                // screen: a y of 0.25 on a screen 1000 high becomes 750.
                in.position = {e.tfinger.x * static_cast<float>(Screen::Width()),
                               (1.0f - e.tfinger.y) * static_cast<float>(Screen::Height())};
                Input::Inject(in);
                // Erased only after FingerId has looked the finger up, so that its FingerUp
                // carries the same index as its FingerDown.
                if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                in.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                in.key = MapKey(e.key.keysym.sym);
                in.repeat = e.key.repeat != 0;
                // Auto-repeated presses pass with repeat set, so a receiver can tell them from the
                // first one.
                if (in.key != Key::None && (!in.repeat || e.type == SDL_KEYDOWN)) Input::Inject(in);
                break;
            case SDL_TEXTINPUT:
                in.type = InputEvent::Type::Text;
                in.text = e.text.text;
                Input::Inject(in);
                break;
            case SDL_TEXTEDITING:
                in.type = InputEvent::Type::TextComposition;
                in.text = e.edit.text;
                in.compositionCursor = CompositionCursorByte(in.text, e.edit.start);
                Input::Inject(in);
                break;
            default: break;
        }
    }
    return open;
}

// Seconds since the previous call. Each call moves lastFrame_ on, so a second call in the same
// frame would get almost nothing and shorten the next delta.
double SdlBackend::FrameDelta() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double delta = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = now;
    return delta;
}

double SdlBackend::RealtimeNow() {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::Render() {
    RenderSystem::Render(*renderer_);
}

void SdlBackend::Present() { SDL_RenderPresent(sdlRenderer_); }

// Waits until 1 / targetFrameRate seconds have passed since PollEvents began. A frame that is
// already late isn't delayed, and a rate of zero or less turns pacing off.
void SdlBackend::PaceFrame(int targetFrameRate) {
    if (targetFrameRate <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = 1.0 / targetFrameRate;
    for (;;) {
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / frequency;
        if (elapsed >= target) break;
        const double left = target - elapsed;
        // SDL_Delay may oversleep, so about the last millisecond is spent looping instead. With
        // 10.5 ms left it asks for 9; with 2 ms or less it only loops.
        if (left > 0.002) {
            SDL_Delay(static_cast<uint32_t>((left - 0.001) * 1000.0));
        }
    }
}

// Call it after Render and before Present: SDL doesn't promise what the back buffer holds once it
// has been presented.
bool SdlBackend::SaveScreenshot(const std::string& path) {
    const int w = Screen::Width(), h = Screen::Height();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Reading the window failed: ") + SDL_GetError());
        return false;
    }
    // Every fourth byte is alpha, as ABGR8888 lies in memory as R, G, B, A on a little-endian
    // machine; 255 keeps leftover blending values from making the picture see-through.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    try {
        WritePng(path, w, h, pixels);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
    return true;
}

}  // namespace engine
