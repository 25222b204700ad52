// The story's opening cut scene as the editor would have made it: a stage at sundown with the two
// duelists, their speech bubbles, the sequence (fade in, three lines each ending at a dialogue marker,
// two sounds, fade out), the touch input with its hold ring, and the dark fade over the end.
#include <memory>

#include "app/audio/ClipInfo.h"
#include "content/cinematics/CinematicsContent.h"
#include "content/ui/MenuLook.h"
#include "content/ui/UiBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Templates.h"
#include "platform/render/Animator.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/sequencer/SignalReceiver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tutorials/cinematics/CinematicControllerBase.h"
#include "tutorials/cinematics/CinematicDarkScreenEnd.h"
#include "tutorials/cinematics/CinematicsInputManager.h"
#include "tutorials/cinematics/CustomAudioTrack.h"
#include "tutorials/cinematics/MainMaterialTrack.h"
#include "tutorials/cinematics/SpeechBubbleTrack.h"
#include "tutorials/cinematics/SpeechBubbleUI.h"
#include "tutorials/cinematics/poses/DarkScreenPose.h"
#include "tutorials/cinematics/poses/MaterialFadeGroup.h"

namespace content {

// Made on the first call and the same object from then on. The sequence's markers and the
// controller's dialogueSignalAsset both take it from here, so they refer to one signal and not to
// two of the same name.
const std::shared_ptr<const engine::SignalAsset>& DialogueSignal() {
    static const auto signal = std::make_shared<const engine::SignalAsset>(engine::SignalAsset{"Dialogue"});
    return signal;
}

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

// A duelist's silhouette: legs, body, head and hat.
void Duelist(SceneObject& stage, const std::string& name, float x, Color body, Color hat) {
    // The parts are placed from the figure's centre and touch or overlap so that no gap shows:
    // legs -210 to -60, body -65 to 115, head 115 to 195, the brim across the head's top. The feet
    // end at -360 on the stage, below the ground's upper edge at -216 (30% of 1080).
    SceneObject& o = Element(stage, name, Place::Centre({200, 420}, {x, -150}))->Owner();
    Panel(o, "Legs", Place::Centre({90, 150}, {0, -135}), Color::FromHex("#2b2420"));
    Panel(o, "Body", Place::Centre({130, 180}, {0, 25}), body);
    Panel(o, "Head", Place::Centre({80, 80}, {0, 155}), Color::FromHex("#d9a77a"));
    Panel(o, "Brim", Place::Centre({150, 16}, {0, 200}), hat);
    Panel(o, "Crown", Place::Centre({80, 50}, {0, 230}), hat);
}

// The clip carries the line's translation id, not its words. When it is spoken is set by the entry
// in the sequence.
std::shared_ptr<Cinematics::SpeechBubbleClip> Line(const char* id) {
    auto clip = std::make_shared<Cinematics::SpeechBubbleClip>();
    clip->text = id;
    clip->speed = 30.0f;
    return clip;
}

// The volume goes into a ClipInfo made for this one use, so the same sound can play at another
// level elsewhere.
std::shared_ptr<Cinematics::CustomAudioClip> Sound(const char* path, float volume) {
    auto clip = std::make_shared<Cinematics::CustomAudioClip>();
    auto info = std::make_shared<Utilities::Audio::ClipInfo>();
    info->clip = engine::AudioClips::Load(path);
    info->volume = volume;
    clip->clip = info;
    return clip;
}

// Only the direction is chosen here: false brings the stage in, true takes it away. Start and
// length belong to the track's entry.
std::shared_ptr<Cinematics::MainMaterialClip> Fade(bool disappear) {
    auto clip = std::make_shared<Cinematics::MainMaterialClip>();
    clip->disappear = disappear;
    return clip;
}

void BuildOpeningCutScene(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 30;  // over the menus and the HUD
    root.AddComponent<engine::RectTransform>();
    // Opaque and outside the stage, so it doesn't fade with it: while the stage is invisible the
    // player sees this colour and not the menu behind.
    Panel(root, "Night", Place::Fill(), Color::FromHex("#120c18"));

    // The stage fades with its material's "Amount".
    SceneObject& stage = Element(root, "Stage", Place::Fill())->Owner();
    auto* stageGroup = stage.AddComponent<engine::CanvasGroup>();
    // Made anew for each cut scene. It is the link between the fade track, which is bound to it
    // below, and the MaterialFadeGroup, which holds it together with the stage's canvas group.
    auto material = std::make_shared<engine::Material>();
    material->name = "Stage Dissolve";
    material->SetFloat("Amount", 1.0f);
    auto* fade = stage.AddComponent<Cinematics::MaterialFadeGroup>();
    fade->material = material;
    fade->group = stageGroup;
    // Matches the Amount of 1 above: the stage starts out unseen, and the fade at 0.0 brings it in
    // without a flash of the full picture first.
    stageGroup->alpha = 0.0f;
    // From here on the order is the painting order, back to front: sky, glow, sun, ground,
    // duelists, then the bubbles over them all.
    Panel(stage, "Sky", Place::Fill(), Color::FromHex("#3a2342"));
    Panel(stage, "Glow", {{0, 0.3f}, {1, 0.55f}, {0, 0}, {0, 0}}, Color::FromHex("#8a3f3a"));
    engine::Image* sun = Panel(stage, "Sun", Place::Centre({260, 260}, {0, -10}), Color::FromHex("#f2a03d"));
    sun->sprite = "\u25CF";
    Panel(stage, "Ground", {{0, 0}, {1, 0.3f}, {0, 0}, {0, 0}}, Color::FromHex("#6b4526"));
    Duelist(stage, "Sheriff", -560, Color::FromHex("#c9a227"), Color::FromHex("#4a3526"));
    Duelist(stage, "Outlaw", 560, Color::FromHex("#7d2b2b"), Color::FromHex("#1e1a1a"));
    // Each bubble starts 90 inwards of its speaker and grows towards the middle of the screen, so
    // a long line doesn't run off the side. As children of the stage they fade along with it.
    Utilities::UI::SpeechBubbleUI* sheriff = BuildSpeechBubble(stage, "Sheriff Bubble", -470, 200, false);
    Utilities::UI::SpeechBubbleUI* outlaw = BuildSpeechBubble(stage, "Outlaw Bubble", 470, 200, true);
    LocalText(stage, "Hint", {{0.5f, 0}, {0.5f, 0}, {0, 60}, {1400, 60}}, "cinematics.hint",
              "Tap to read on, hold to skip", 30, kMuted);

    // Hangs on the root and not on the stage, so the stage's fades leave it alone. With a fill of
    // 0 nothing of it is drawn until the input manager, which gets it below, fills it.
    engine::Image* ring = Panel(root, "Hold Ring", Place::Centre({150, 150}), Color{1, 1, 1, 0.85f});
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillAmount = 0.0f;
    ring->raycastTarget = false;

    // The sequence.
    auto sequence = std::make_shared<engine::SequenceAsset>();
    sequence->name = "Opening";
    auto fades = std::make_shared<Cinematics::MainMaterialTrack>();
    fades->name = "Stage";
    // The first two numbers are start and length in seconds. The fade out begins at 11.4 and lasts
    // 0.6, so it ends exactly at the sequence's duration of 12.0; move one and the other has to
    // follow.
    fades->clips = {{0.0, 1.0, 1.0, 0.0, Fade(false)}, {11.4, 0.6, 0.6, 0.0, Fade(true)}};
    auto sheriffTrack = std::make_shared<Cinematics::SpeechBubbleTrack>();
    sheriffTrack->name = "Sheriff";
    // The lines take turns with 0.2 between them: 0.8 to 4.6, the outlaw's 4.8 to 8.2, then 8.4 to
    // 11.2.
    sheriffTrack->clips = {{0.8, 3.8, 0, 0, Line("cinematics.opening.sheriff_1")},
                           {8.4, 2.8, 0, 0, Line("cinematics.opening.sheriff_2")}};
    auto outlawTrack = std::make_shared<Cinematics::SpeechBubbleTrack>();
    outlawTrack->name = "Outlaw";
    outlawTrack->clips = {{4.8, 3.4, 0, 0, Line("cinematics.opening.outlaw_1")}};
    auto sounds = std::make_shared<Cinematics::CustomAudioTrack>();
    sounds->name = "Sounds";
    // The shot at 7.0 falls inside the outlaw's line.
    sounds->clips = {{0.0, 0.5, 0, 0, Sound("Sounds/UI/Notification", 0.6f)},
                     {7.0, 0.5, 0, 0, Sound("Sounds/Shots/Pistol", 0.8f)}};
    sequence->tracks = {fades, sheriffTrack, outlawTrack, sounds};
    // Each marker comes 0.2 before its line's clip ends (4.4 of 4.6, 8.0 of 8.2, 11.0 of 11.2), so
    // the bubble is still open while the cut scene waits for the reader. A marker after the end
    // would pause on an empty stage.
    sequence->markers = {{4.4, DialogueSignal()}, {8.0, DialogueSignal()}, {11.0, DialogueSignal()}};
    sequence->duration = 12.0;

    auto* director = root.AddComponent<engine::SequencePlayer>();
    director->playableAsset = sequence;
    // Bindings are keyed by the track's address. The sequence shares ownership of the tracks, so
    // the addresses stay good after this function's own pointers are gone. A material goes in the
    // second slot, a bubble in the first.
    director->SetBinding(fades.get(), {nullptr, material});
    director->SetBinding(sheriffTrack.get(), {sheriff, nullptr});
    director->SetBinding(outlawTrack.get(), {outlaw, nullptr});
    auto* receiver = root.AddComponent<engine::SignalReceiver>();

    // The dark fade, on a canvas of its own above everything (it leaves this tree when created).
    SceneObject& dark = Element(root, "Dark Screen", Place::Fill())->Owner();
    auto* darkCanvas = dark.AddComponent<engine::Canvas>();
    darkCanvas->referenceResolution = {1920, 1080};
    darkCanvas->sortingOrder = 60;
    auto* cover = dark.AddComponent<engine::CanvasGroup>();
    // Starts clear and lets touches through; otherwise this full-screen layer, sorted above
    // everything, would keep them from the cut scene.
    cover->alpha = 0.0f;
    cover->blocksRaycasts = false;
    Panel(dark, "Black", Place::Fill(), Color{0, 0, 0, 1})->raycastTarget = false;
    // One animator shared by the end script and the pose, which is how the two work on the same
    // fade.
    auto* darkAnim = dark.AddComponent<engine::Animator>();
    auto* darkScreen = dark.AddComponent<Cinematics::CinematicDarkScreenEnd>();
    darkScreen->anim = darkAnim;
    auto* darkPose = dark.AddComponent<Cinematics::DarkScreenPose>();
    darkPose->anim = darkAnim;
    darkPose->cover = cover;
    // Copied from the end script so both run on the same times. The copy is made once, here, so a
    // later change to the script's values doesn't reach the pose.
    darkPose->timeToHide = darkScreen->timeToHide;
    darkPose->duration = darkScreen->duration;

    // Comes after the parts it refers to, since it takes plain pointers to the director, receiver,
    // bubbles and dark screen.
    auto* controller = root.AddComponent<Cinematics::CinematicControllerBase>();
    controller->director = director;
    controller->dialogueSignalAsset = DialogueSignal();
    controller->dialogueSignalReciever = receiver;
    controller->speechBubbleUIs = {sheriff, outlaw};
    controller->darkScreen = darkScreen;

    auto* input = root.AddComponent<Cinematics::CinematicsInputManager>();
    input->cinematics = controller;
    input->holdUI = ring;
}

}  // namespace

void RegisterCinematicsContent() {
    engine::Templates::Register(kOpeningCutSceneTemplate, BuildOpeningCutScene);
}

}  // namespace content
