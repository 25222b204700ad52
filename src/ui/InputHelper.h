#pragma once
#include <string>

class IFocus;

// The names of the input focus groups, and the focus calls by object.
class InputHelper {
public:
    static std::string GameFocus() { return "game"; }           // the match's touch input
    static std::string MenuFocus() { return "menu"; }           // every menu while shown
    static std::string WindowFocus() { return "menu_window"; }  // named, never selected
    static std::string PauseFocus() { return "pause"; }         // the in-match pause menu
    static std::string VideoPlayerFocus() { return "video_player"; }  // a video playing over the screen
    static std::string MiniGameFocus() { return "minigame"; }   // named, never selected

    static void Select(const IFocus* focus);
    static bool HasFocus(const IFocus* focus);
};
