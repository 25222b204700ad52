// A speech bubble as the editor lays it out: an invisible sizing label (the resizer) that the fitter
// hugs to its text, a paper card and a tail around it, the visible text over it, and the animator's
// pop as the bubble opens and closes.
#include "content/cinematics/CinematicsContent.h"
#include "content/ui/UiBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Animator.h"
#include "platform/ui/ContentSizeFitter.h"
#include "tutorials/cinematics/SpeechBubbleUI.h"
#include "tutorials/cinematics/poses/SpeechBubblePose.h"

namespace content {

namespace {
using engine::Color;
using namespace content::uikit;

const Color kPaper = Color::FromHex("#f4ecd8");
const Color kInk = Color::FromHex("#2a2118");
constexpr float kTextSize = 38.0f;
// How far the paper reaches past the text on each side.
constexpr float kMargin = 26.0f;
}  // namespace

Utilities::UI::SpeechBubbleUI* BuildSpeechBubble(engine::SceneObject& parent, const std::string& name,
                                                 float x, float y, bool growsLeft) {
    // Just a small anchor point; all that is seen hangs under the resizer, whose size follows the
    // text.
    engine::RectTransform* root = Element(parent, name, Place::Centre({10, 10}, {x, y}));
    engine::SceneObject& o = root->Owner();
    auto* anim = o.AddComponent<engine::Animator>();
    auto* source = o.AddComponent<engine::AudioSource>();

    // Serves as the resizer's pivot, which stays put as the text grows, and as the tail's anchor:
    // (0, 0) grows right and up, (1, 0) left and up.
    const glm::vec2 corner(growsLeft ? 1.0f : 0.0f, 0.0f);
    engine::RectTransform* resizerRT =
        Element(o, "Resizer", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60}, corner});
    auto* resizer = resizerRT->Owner().AddComponent<engine::Label>();
    resizer->color = Color{0, 0, 0, 0};
    // Size, wrapping and alignment must equal the visible text's below, or its lines would break
    // differently from the ones measured.
    resizer->fontSize = kTextSize;
    resizer->wrap = true;
    resizer->alignment = engine::Label::Alignment::UpperLeft;
    auto* fitter = resizerRT->Owner().AddComponent<engine::ContentSizeFitter>();

    // A negative inset, so the card is larger than its parent: 200 x 60 of text gives 252 x 112 of
    // paper.
    Panel(resizerRT->Owner(), "Card", Place::Fill(-kMargin), kPaper);
    // A square centred on the card's lower edge, 30 in from the fixed corner. Turned by 45
    // degrees, its lower half sticks out as a point and its upper half merges with the card.
    engine::Image* tail = Panel(resizerRT->Owner(), "Tail",
                                {corner, corner, {growsLeft ? -30.0f : 30.0f, -kMargin}, {40, 40}}, kPaper);
    tail->Owner().SetLocalRotation(45.0f);
    engine::Label* text = Text(resizerRT->Owner(), "Text", Place::Fill(), "", kTextSize, kInk,
                               engine::Label::Alignment::UpperLeft);
    text->wrap = true;

    auto* pose = o.AddComponent<Cinematics::SpeechBubblePose>();
    pose->anim = anim;
    // The resizer's object holds card, tail and text, so they pop as one.
    pose->body = &resizerRT->Owner();

    auto* bubble = o.AddComponent<Utilities::UI::SpeechBubbleUI>();
    bubble->resizer = resizer;
    bubble->dialogueText = text;
    bubble->sizeFitter = fitter;
    bubble->resizerRT = resizerRT;
    bubble->anim = anim;
    bubble->audioSource = source;
    bubble->blipSFX = engine::AudioClips::Load("Sounds/UI/Tab");
    // Set last because the time comes from the bubble, which is created after the pose.
    pose->showTime = bubble->showTime;
    return bubble;
}

}  // namespace content
