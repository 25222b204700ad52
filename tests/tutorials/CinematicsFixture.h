/*
 * Builds cut scenes in memory for tests, with no scene or asset files. CutSceneRig::SetUp makes a
 * bubble, fills a sequence through Lines, binds the speech track to the bubble and then adds the
 * controller under test, which gets the same dialogue signal object that the markers carry. Lines
 * has to run before the binding, because it creates the track that `speech` points to. A derived
 * test calls Play, steps frames and reads the values that the finish callback recorded.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/sequencer/SignalReceiver.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "tutorials/cinematics/CinematicDarkScreenEnd.h"
#include "tutorials/cinematics/SpeechBubbleTrack.h"
#include "tutorials/cinematics/SpeechBubbleUI.h"

namespace testsupport {

// A bare speech bubble (labels, fitter, animator) and a cut scene of speech lines with dialogue
// markers, headless.
class CinematicsFixture : public EngineTest {
protected:
    static Utilities::UI::SpeechBubbleUI* MakeBubble(engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create("Bubble", parent);
        o->SetActive(false);  // wired first, then created
        o->AddComponent<engine::RectTransform>();
        auto* anim = o->AddComponent<engine::Animator>();
        engine::SceneObject* resizer = engine::SceneObject::Create("Resizer", o);
        auto* rt = resizer->AddComponent<engine::RectTransform>();
        auto* resizerLabel = resizer->AddComponent<engine::Label>();
        auto* fitter = resizer->AddComponent<engine::ContentSizeFitter>();
        engine::SceneObject* text = engine::SceneObject::Create("Text", resizer);
        text->AddComponent<engine::RectTransform>();
        auto* label = text->AddComponent<engine::Label>();
        auto* bubble = o->AddComponent<Utilities::UI::SpeechBubbleUI>();
        // Of the two labels, the one beside the fitter goes to `resizer` and the one on the child
        // object to `dialogueText`, which is where tests read the shown line.
        bubble->anim = anim;
        bubble->resizer = resizerLabel;
        bubble->resizerRT = rt;
        bubble->sizeFitter = fitter;
        bubble->dialogueText = label;
        o->SetActive(true);
        return bubble;
    }

    // Lines of `lineLength` seconds back to back, each with a dialogue marker 0.2 s before its end.
    std::shared_ptr<engine::SequenceAsset> Lines(const std::vector<std::string>& texts, double lineLength,
                                                 double tail, float speed) {
        auto sequence = std::make_shared<engine::SequenceAsset>();
        speech = std::make_shared<Cinematics::SpeechBubbleTrack>();
        double t = 0;
        for (const std::string& text : texts) {
            auto clip = std::make_shared<Cinematics::SpeechBubbleClip>();
            clip->text = text;
            clip->speed = speed;
            // The clip starts at the sum of the lengths before it, so lines neither overlap nor
            // leave a gap.
            speech->clips.push_back({t, lineLength, 0, 0, clip});
            t += lineLength;
            // t has already moved to the end of this line, so the second of two 1 s lines gives
            // 2.0 - 0.2 = 1.8.
            sequence->markers.push_back({t - 0.2, dialogue});
        }
        sequence->tracks.push_back(speech);
        // Two 1 s lines and a 1 s tail make 3 s, which leaves 1.2 s of playing after the last
        // marker.
        sequence->duration = t + tail;
        return sequence;
    }

    std::shared_ptr<const engine::SignalAsset> dialogue =
        std::make_shared<engine::SignalAsset>(engine::SignalAsset{"Dialogue"});
    // The track of the latest Lines call, null until then.
    std::shared_ptr<Cinematics::SpeechBubbleTrack> speech;
};

// Two lines of 1 s (typed at 30 characters a second) with dialogue markers at 0.8 and 1.8 s, then 1 s more.
template <class Controller>
class CutSceneRig : public CinematicsFixture {
protected:
    void SetUp() override {
        CinematicsFixture::SetUp();
        bubble = MakeBubble();
        engine::SceneObject* o = engine::SceneObject::Create("Cut scene");
        director = o->AddComponent<engine::SequencePlayer>();
        auto* receiver = o->AddComponent<engine::SignalReceiver>();
        director->playableAsset = Lines({"first line", "second line"}, 1.0, 1.0, 30.0f);
        // The binding is keyed by the raw track pointer; the sequence and `speech` both keep that
        // track alive.
        director->SetBinding(speech.get(), {bubble, nullptr});
        o->SetActive(false);  // wired as the editor would, then created
        controller = o->AddComponent<Controller>();
        controller->director = director;
        controller->dialogueSignalAsset = dialogue;
        controller->dialogueSignalReciever = receiver;
        controller->speechBubbleUIs = {bubble};
        engine::SceneObject* dark = engine::SceneObject::Create("Dark screen", o);
        darkScreen = dark->AddComponent<Cinematics::CinematicDarkScreenEnd>();
        controller->darkScreen = darkScreen;
        o->SetActive(true);
        Frames(1);
    }
    void Play() {
        // The callback copies what holds at the moment of finishing, since later frames may change
        // it. `finished` counts calls, so a second call would show too.
        controller->Play([this] {
            ++finished;
            finishTime = director->GetTime();
            darkAtFinish = darkScreen->IsShowing();
        });
    }
    // Frames until the cut scene is paused at a marker.
    void RunToPause(int limit = 200) {
        // Returns at once when the cut scene is already paused, so a test heading for the next
        // marker has to resume first. The limit ends the wait if no pause comes.
        for (int i = 0; i < limit && !controller->IsPaused(); ++i)
            Frames(1);
        // ASSERT leaves only this helper on failure; the calling test goes on.
        ASSERT_TRUE(controller->IsPaused());
    }

    Utilities::UI::SpeechBubbleUI* bubble = nullptr;
    engine::SequencePlayer* director = nullptr;
    Controller* controller = nullptr;
    Cinematics::CinematicDarkScreenEnd* darkScreen = nullptr;
    int finished = 0;
    // Stays -1 until the finish callback runs, which tells an unfinished cut scene from one that
    // ended at 0.
    double finishTime = -1;
    bool darkAtFinish = false;
};

}  // namespace testsupport
