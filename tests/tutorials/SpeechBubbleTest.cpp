#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CinematicsFixture.h"

namespace {

using Fit = engine::ContentSizeFitter::FitMode;
using Utilities::UI::SpeechBubbleUI;

class SpeechBubbleTest : public testsupport::CinematicsFixture {
protected:
    void SetUp() override {
        CinematicsFixture::SetUp();
        bubble = MakeBubble();
        Frames(1);
    }
    // What the label shows after each frame until the typing ends (at most `frames`).
    std::vector<std::string> TypeOut(const std::string& text, float speed, int frames = 200) {
        bubble->SetText(text, speed);
        std::vector<std::string> shown{bubble->dialogueText->text};
        for (int i = 0; i < frames && bubble->IsPlaying(); ++i) {
            Frames(1);
            if (shown.back() != bubble->dialogueText->text) shown.push_back(bubble->dialogueText->text);
        }
        return shown;
    }
    SpeechBubbleUI* bubble = nullptr;
};

TEST_F(SpeechBubbleTest, TypesVisibleCharactersOneByOneAndCopiesTagsWhole) {
    struct Case {
        std::string text;
        std::vector<std::string> shown;  // after the open wait, each change of the label
    };
    const std::vector<Case> cases = {
        {"Hi!", {"", "H", "Hi", "Hi!"}},
        {"<color=red>Go</color> on",
         {"", "<color=red>G", "<color=red>Go", "<color=red>Go</color> ", "<color=red>Go</color> o",
          "<color=red>Go</color> on"}},
        {"<3 é", {"", "<", "<3", "<3 ", "<3 é"}},
        // An unterminated tag at the end reaches the text but not the labels; the typing ends.
        {"ab<b", {"", "a", "ab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bubble->Hide();
        Frames(30);
        // 60 characters a second: one a frame.
        EXPECT_EQ(TypeOut(c.text, 60.0f), c.shown);
        EXPECT_FALSE(bubble->IsPlaying());
        EXPECT_EQ(bubble->currentText, c.text);
    }
}

TEST_F(SpeechBubbleTest, ClosedBubbleOpensFirstAndTypesAQuarterSecondLater) {
    bubble->SetText("Hello", 10.0f);
    EXPECT_TRUE(bubble->IsPlaying());
    EXPECT_TRUE(bubble->isShowing);
    EXPECT_TRUE(bubble->anim->GetBool(bubble->openHash));
    Frames(14);  // 0.233 s: still opening
    EXPECT_EQ(bubble->dialogueText->text, "");
    Frames(2);
    EXPECT_EQ(bubble->dialogueText->text, "H");
    Frames(6);
    EXPECT_EQ(bubble->dialogueText->text, "He");
    // Repeating the text being typed does not restart it.
    bubble->SetText("Hello", 10.0f);
    EXPECT_EQ(bubble->dialogueText->text, "He");
    EXPECT_TRUE(bubble->IsPlaying());
}

TEST_F(SpeechBubbleTest, WholeTextAtOnceAndSkipFinishesTyping) {
    TypeOut("ready", 60.0f);
    bubble->SetText("All at once", -1.0f);  // the bubble is open: shown in this call
    EXPECT_EQ(bubble->dialogueText->text, "All at once");
    EXPECT_FALSE(bubble->IsPlaying());

    bubble->SetText("A longer line", 10.0f);
    Frames(3);
    bubble->SkipAnimation();
    EXPECT_FALSE(bubble->IsPlaying());
    EXPECT_EQ(bubble->dialogueText->text, "A longer line");
    EXPECT_EQ(bubble->anim->CurrentState(), bubble->idleOpenHash);
    Frames(30);
    EXPECT_EQ(bubble->dialogueText->text, "A longer line");
}

TEST_F(SpeechBubbleTest, EraseAnimationRemovesTheOldTextBeforeTyping) {
    bubble->eraseAnimation = true;
    TypeOut("abcd", 60.0f);
    // The first character goes in the call; erasing runs at twice the typing speed.
    const std::vector<std::string> shown = TypeOut("xy", 30.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"abc", "ab", "a", "", "x", "xy"}));
}

TEST_F(SpeechBubbleTest, LongTextsSwitchToAFixedWidthTagsNotCounted) {
    struct Case {
        std::string text;
        bool fixedWidth;
    };
    const std::vector<Case> cases = {
        {std::string(40, 'a'), false},
        {std::string(41, 'a'), true},
        {fmt::format("<b>{}</b>", std::string(40, 'a')), false},
        {fmt::format("<color=#fff>{}</color>", std::string(41, 'a')), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bubble->resizerRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 100.0f);
        bubble->SetText(c.text, -1.0f);
        EXPECT_EQ(bubble->sizeFitter->horizontalFit, c.fixedWidth ? Fit::Unconstrained : Fit::PreferredSize);
        EXPECT_EQ(bubble->sizeFitter->verticalFit, Fit::PreferredSize);
        EXPECT_EQ(bubble->resizerRT->LocalRect().width, c.fixedWidth ? 650.0f : 100.0f);
    }
}

TEST_F(SpeechBubbleTest, HideClearsTheTextAfterTheCloseAnimation) {
    TypeOut("Bye", 60.0f);
    bubble->Hide();
    EXPECT_FALSE(bubble->anim->GetBool(bubble->openHash));
    EXPECT_EQ(bubble->targetText, "Bye");
    Frames(16);
    EXPECT_EQ(bubble->targetText, "");
    EXPECT_EQ(bubble->dialogueText->text, "Bye");  // the labels keep it until the next opening
    // The same text again is a new text now.
    bubble->SetText("Bye", 60.0f);
    EXPECT_TRUE(bubble->IsPlaying());
}

TEST_F(SpeechBubbleTest, InactiveBubbleShowsTheTextWithoutTyping) {
    engine::SceneObject* parent = engine::SceneObject::Create("Hidden");
    SpeechBubbleUI* hidden = MakeBubble(parent);
    Frames(1);
    parent->SetActive(false);
    hidden->SetText("Quiet", 60.0f);
    EXPECT_FALSE(hidden->IsPlaying());
    EXPECT_EQ(hidden->dialogueText->text, "Quiet");
}

}  // namespace
