/*
 * Lays out a tutorial's stage, speech and buttons as scene objects and records their timing in one
 * sequence, which a player component on the root object drives. Spoken lines become speech clips
 * with a signal marker near their end, and timed objects become activation clips bound to a
 * component. Both kinds share the sequence and the player that the constructor wires together. The
 * last step sets the sequence's length, keeps the stage on for all of it and attaches the
 * controlling mode; it adds components on each call, so it belongs once, after the content.
 */
#include "content/tutorials/TutorialCutScene.h"

// Before the speech bubble's header, which declares a connector of that namespace of its own.
#include "ui/connectors/UIRecttransformConnector.h"

#include "content/cinematics/CinematicsContent.h"
#include "content/ui/MenuLook.h"
#include "content/ui/UiBuilder.h"
#include "platform/sequencer/SequenceAsset.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/sequencer/SignalReceiver.h"
#include "tutorials/cinematics/ActivationTrack.h"
#include "tutorials/cinematics/SpeechBubbleTrack.h"
#include "tutorials/cinematics/SpeechBubbleUI.h"

namespace content::tutorials {

namespace {
using engine::Color;
using engine::SceneObject;
using namespace content::uikit;

const Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
const Color kCoat = Color::FromHex("#7a5a2f");
const Color kHat = Color::FromHex("#3a2a1c");

// The guide: an old hunter's head and shoulders.
void Guide(SceneObject& stage, glm::vec2 at) {
    SceneObject& o = Element(stage, "Guide", Place::Centre({220, 260}, at))->Owner();
    // The guide's parts are no raycast targets, so a touch on the figure reaches the shade behind
    // it.
    Panel(o, "Coat", Place::Centre({200, 120}, {0, -70}), kCoat)->raycastTarget = false;
    engine::Image* head = Panel(o, "Head", Place::Centre({110, 110}, {0, 30}), Color::FromHex("#d9a77a"));
    head->sprite = "\u25CF";
    head->raycastTarget = false;
    Panel(o, "Brim", Place::Centre({190, 18}, {0, 62}), kHat)->raycastTarget = false;
    Panel(o, "Crown", Place::Centre({110, 56}, {0, 96}), kHat)->raycastTarget = false;
}
}  // namespace

TutorialCutScene::TutorialCutScene(SceneObject& parent, const std::string& name, glm::vec2 guide,
                                   bool bubbleLeft)
    : root_(&Element(parent, name, Place::Fill())->Owner()),
      sequence_(std::make_shared<engine::SequenceAsset>()),
      lines_(std::make_shared<Cinematics::SpeechBubbleTrack>()) {
    stage_ = &Element(*root_, "Stage", Place::Fill())->Owner();
    Panel(*stage_, "Shade", Place::Fill(), kShade);  // takes the touches meant for the screen beneath
    Guide(*stage_, guide);
    // The bubble is moved 40 to its side of the guide and 170 up: a guide at x 100 gives 60 with
    // bubbleLeft and 140 without.
    bubble_ = BuildSpeechBubble(*stage_, "Bubble", guide.x + (bubbleLeft ? -40.0f : 40.0f), guide.y + 170.0f,
                                bubbleLeft);
    sequence_->name = name;
    lines_->name = "Guide";
    sequence_->tracks.push_back(lines_);
    director_ = root_->AddComponent<engine::SequencePlayer>();
    director_->playableAsset = sequence_;
    // Bindings are looked up by track pointer. The single lines track is bound to the single
    // bubble, so a tutorial's lines all speak through it.
    director_->SetBinding(lines_.get(), {bubble_, nullptr});
}

void TutorialCutScene::Line(const char* textId, double start, double length) {
    auto clip = std::make_shared<Cinematics::SpeechBubbleClip>();
    clip->text = textId;
    clip->speed = 40.0f;
    lines_->clips.push_back({start, length, 0, 0, clip});
    // The marker lies inside the clip, so the signal comes while the line is still up: start 1 and
    // length 4 put it at 4.8, the clip's end being 5. A length must exceed 0.2, or the marker
    // would precede its own line.
    sequence_->markers.push_back({start + length - 0.2, DialogueSignal()});
}

void TutorialCutScene::Show(engine::Component& component, double start, double length) {
    // One track per object: a track drives one binding.
    for (const auto& track : sequence_->tracks) {
        auto* shown = dynamic_cast<Cinematics::ActivationTrack*>(track.get());
        // The match is by component address, so later calls for one object should pass the same
        // component to extend its track. The cast skips the speech track, which is in the same
        // list.
        if (shown && director_->GetBinding(shown)->component.Get() == &component) {
            shown->clips.push_back({start, length, 0, 0, std::make_shared<Cinematics::ActivationClip>()});
            return;
        }
    }
    auto track = std::make_shared<Cinematics::ActivationTrack>();
    track->name = component.Owner().Name();
    track->clips.push_back({start, length, 0, 0, std::make_shared<Cinematics::ActivationClip>()});
    sequence_->tracks.push_back(track);
    director_->SetBinding(track.get(), {&component, nullptr});
    // Switched off at once, so the object doesn't show before its first clip begins.
    component.Owner().SetActive(false);
}

engine::Button* TutorialCutScene::Overlay(const std::string& name, glm::vec2 size, const char* textId,
                                          const char* english) {
    engine::Button* button =
        menus::LocalButton(*root_, name, Place::Centre(size), textId, english, menus::kAccent, 34);
    // Fetched before the arrow is added, so the search can't return the arrow's label.
    engine::Label* label = button->Owner().GetComponentInChildren<engine::Label>();
    label->bold = true;
    label->color = Color::FromHex("#1a1206");
    Text(button->Owner(), "Arrow", {{0.5f, 1}, {0.5f, 1}, {0, 50}, {90, 80}}, "\u25BC", 64, menus::kAccent);
    return button;
}

Utilities::UI::UIRecttransformConnector* TutorialCutScene::Follow(engine::Component& overlay,
                                                                  engine::RectTransform* target) {
    auto* connector = overlay.Owner().AddComponent<Utilities::UI::UIRecttransformConnector>();
    connector->target = target;
    // Without a target there is nothing to follow, so updating stays off.
    connector->onUpdate = target != nullptr;
    return connector;
}

engine::Button* TutorialCutScene::ContinueButton() {
    // Built on the first call and then reused, so several lines can share one button.
    if (!continue_)
        continue_ = menus::LocalButton(*root_, "Continue", {{1, 0}, {1, 0}, {-200, 90}, {300, 100}},
                                       "tutorial.menu.next", "Next \u25B6", menus::kButton, 36);
    return continue_;
}

Cinematics::CinematicsTutorialMode* TutorialCutScene::Controller(double duration) {
    sequence_->duration = duration;
    // The stage gets a track like any other object, so it too is off until the sequence runs.
    Show(*stage_->GetComponent<engine::RectTransform>(), 0.0, duration);
    auto* mode = root_->AddComponent<Cinematics::CinematicsTutorialMode>();
    mode->director = director_;
    mode->dialogueSignalAsset = DialogueSignal();
    mode->dialogueSignalReciever = root_->AddComponent<engine::SignalReceiver>();
    mode->speechBubbleUIs = {bubble_};
    return mode;
}

}  // namespace content::tutorials
