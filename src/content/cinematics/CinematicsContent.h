#pragma once
#include <string>

namespace engine {
class SceneObject;
}

namespace Utilities::UI {
class SpeechBubbleUI;
}

namespace content {

// The opening dialogue of the story: two duelists at sundown, three lines, a fade in and out.
inline constexpr const char* kOpeningCutSceneTemplate = "Opening Cut Scene";

// A speech bubble placed at `position` of `parent`'s centre; it grows rightwards from its lower-left
// corner, or leftwards from its lower-right one.
Utilities::UI::SpeechBubbleUI* BuildSpeechBubble(engine::SceneObject& parent, const std::string& name,
                                                 float x, float y, bool growsLeft);

void RegisterCinematicsContent();

}  // namespace content
