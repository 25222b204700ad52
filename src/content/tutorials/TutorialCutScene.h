#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"

namespace engine {
class Button;
class Component;
class RectTransform;
class SequenceAsset;
class SequencePlayer;
}  // namespace engine
namespace Cinematics {
class SpeechBubbleTrack;
}
namespace Utilities::UI {
class SpeechBubbleUI;
class UIRecttransformConnector;
}  // namespace Utilities::UI

namespace content::tutorials {

// A tutorial told as a cut scene, as the editor lays one out: a stage over the whole screen (a shade
// that takes every touch the tutorial does not ask for, the guide and the guide's speech bubble) and the
// tutorial's own buttons over it, each switched on while its line is read. Every line pauses the cut
// scene just before its end until the player does what it asks.
class TutorialCutScene {
public:
    // `guide` is where the guide stands (from the screen's centre); the bubble opens above it.
    TutorialCutScene(engine::SceneObject& parent, const std::string& name, glm::vec2 guide, bool bubbleLeft);

    engine::SceneObject& Root() { return *root_; }
    // A line typed from `start`, read until `start + length`.
    void Line(const char* textId, double start, double length);
    // The component's object is on from `start` for `length` seconds, off otherwise.
    void Show(engine::Component& component, double start, double length);
    // One of the tutorial's buttons, with an arrow over it pointing at it.
    engine::Button* Overlay(const std::string& name, glm::vec2 size, const char* textId, const char* english);
    // The button's connector: it stands over `target` (when given) and follows it.
    static Utilities::UI::UIRecttransformConnector* Follow(engine::Component& overlay,
                                                           engine::RectTransform* target);
    // The "next" button that reads on through lines that ask nothing else.
    engine::Button* ContinueButton();

    // The cut scene's controller once the sequence is `duration` seconds long, and the tutorial T on
    // the same object with its id and cut scene set.
    template <class T>
    T* Finish(const std::string& id, double duration) {
        auto* tutorial = root_->AddComponent<T>();
        tutorial->id = id;
        tutorial->cinematics = Controller(duration);
        return tutorial;
    }

private:
    Cinematics::CinematicsTutorialMode* Controller(double duration);

    engine::SceneObject* root_ = nullptr;
    engine::SceneObject* stage_ = nullptr;
    engine::Button* continue_ = nullptr;
    Utilities::UI::SpeechBubbleUI* bubble_ = nullptr;
    engine::SequencePlayer* director_ = nullptr;
    std::shared_ptr<engine::SequenceAsset> sequence_;
    std::shared_ptr<Cinematics::SpeechBubbleTrack> lines_;
};

}  // namespace content::tutorials
