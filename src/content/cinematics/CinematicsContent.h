#pragma once
#include <memory>
#include <string>

namespace engine {
class SceneObject;
struct SignalAsset;
}  // namespace engine

namespace Utilities::UI {
class SpeechBubbleUI;
}

namespace content {

// The opening dialogue of the story: two duelists at sundown, three lines, a fade in and out.
inline constexpr const char* kOpeningCutSceneTemplate = "Opening Cut Scene";

// The one dialogue signal of the game's cut scenes: a marker with it pauses the cut scene for reading.
const std::shared_ptr<const engine::SignalAsset>& DialogueSignal();

// A speech bubble placed at `position` of `parent`'s centre; it grows rightwards from its lower-left
// corner, or leftwards from its lower-right one.
Utilities::UI::SpeechBubbleUI* BuildSpeechBubble(engine::SceneObject& parent, const std::string& name,
                                                 float x, float y, bool growsLeft);

void RegisterCinematicsContent();

}  // namespace content
