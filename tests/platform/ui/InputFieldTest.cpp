/*
 * Exercises a single-line input field as a user would, with clicks, keys, typed text, composition
 * and drags, and also the UTF-8 and mail address helpers by themselves. The fixture wires a field
 * to a label and a caret and collects its change and end-of-edit notifications. Most field tests
 * call Edit first, because typing only reaches a field being edited, and then compare the stored
 * text with what the label shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/MailAddress.h"
#include "platform/core/TextInput.h"
#include "platform/core/Utf8.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/InputFieldCaret.h"
#include "support/UiTest.h"

using engine::InputField;
using engine::Key;

namespace {

class InputFieldTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Image* back = AddImage(*root, "Field", {100, 500}, {900, 580});
        field = back->Owner().AddComponent<InputField>();
        engine::Image* textArea = AddImage(back->Owner(), "Text", {10, 0}, {790, 80});
        // Only the image is switched off; the label and the caret added to the same object stay in
        // use.
        textArea->SetEnabled(false);
        field->textComponent = textArea->Owner().AddComponent<engine::Label>();
        field->caret = textArea->Owner().AddComponent<engine::InputFieldCaret>();
        // Field and caret refer to each other, so both directions have to be set.
        field->caret->field = field;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        Frames(1);
    }
    void Draw() {
        engine::NullRenderer renderer(1920, 1080);
        engine::RenderSystem::Render(renderer);
    }
    void Edit() {
        Click(field->Owner());
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(field->IsEditing());
    }
    // The cursor counts bytes within the composed text, not characters.
    static void Compose(const std::string& text, int cursor) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::TextComposition;
        e.text = text;
        e.compositionCursor = cursor;
        engine::Input::Inject(e);
        Frames(1);
    }
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingGoesInAtTheCaretAndKeysEditAroundIt) {
    Edit();
    EXPECT_TRUE(engine::TextInput::Active()) << "the platform's text input opens while editing";
    Type("héllo");
    Type(" wörld");
    EXPECT_EQ(field->Text(), "héllo wörld");
    struct Step {
        std::vector<Key> keys;  // pressed in turn; a Shift first holds it for the rest
        std::string typed;
        std::string text;
        std::string selected;
    };
    // Each step continues from the text, caret and selection the one before left, so their order
    // matters. After "e" goes in at the second position, Shift with End selects the rest, "llo
    // wörl", and typing "p!" over it leaves "hep!".
    const std::vector<Step> steps = {
        {{Key::Backspace}, "", "héllo wörl", ""},
        {{Key::Home, Key::RightArrow, Key::RightArrow}, "", "héllo wörl", ""},
        {{Key::Backspace}, "", "hllo wörl", ""},  // é is two bytes, one character
        {{}, "e", "hello wörl", ""},
        {{Key::LeftShift, Key::End}, "", "hello wörl", "llo wörl"},
        {{}, "p!", "hep!", ""},  // typing replaces the selection
        {{Key::Home, Key::Delete}, "", "ep!", ""},
        {{Key::LeftShift, Key::RightArrow, Key::RightArrow}, "", "ep!", "ep"},
        {{Key::LeftArrow}, "", "ep!", ""},  // collapses to the selection's start
        {{}, "日本", "日本ep!", ""},
    };
    for (const Step& step : steps) {
        // Shift is not pressed as a key of its own: the loop skips it and holds it during each
        // following key, so two right arrows extend the selection to "ep".
        const bool shift = !step.keys.empty() && step.keys.front() == Key::LeftShift;
        for (size_t i = shift ? 1 : 0; i < step.keys.size(); ++i) {
            shift ? PressKeyWith(Key::LeftShift, step.keys[i]) : PressKey(step.keys[i]);
        }
        if (!step.typed.empty()) Type(step.typed);
        EXPECT_EQ(field->Text(), step.text) << step.typed;
        EXPECT_EQ(field->SelectedText(), step.selected) << step.typed;
    }
    EXPECT_EQ(field->textComponent->text, "日本ep!");
    EXPECT_EQ(changes.back(), "日本ep!");
    // Editing alone reports changes; the end is not reported while the field is still being
    // edited.
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, ClipboardCopiesCutsAndPastesOneCleanLine) {
    Edit();
    Type("abc");
    PressKeyWith(Key::LeftControl, Key::A);
    PressKeyWith(Key::LeftControl, Key::C);
    EXPECT_EQ(engine::TextInput::Clipboard(), "abc");
    PressKeyWith(Key::LeftControl, Key::X);
    EXPECT_EQ(field->Text(), "");
    // The break's two characters together give one space and the tab another, while the last two
    // bytes before the "!" vanish.
    engine::TextInput::SetClipboard("one\r\ntwo\tthree\x01\xff!");
    PressKeyWith(Key::LeftControl, Key::V);
    EXPECT_EQ(field->Text(), "one two three!")
        << "breaks become spaces; control and stray bytes never get in";
    field->contentType = InputField::ContentType::Password;
    // Everything is selected again, so the unchanged clipboard is due to the content type and not
    // to an empty selection.
    PressKeyWith(Key::LeftControl, Key::A);
    PressKeyWith(Key::LeftControl, Key::C);
    EXPECT_EQ(engine::TextInput::Clipboard(), "one\r\ntwo\tthree\x01\xff!") << "a password is never copied";
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilCommittedAndPasswordsAreMasked) {
    Edit();
    Type("ab");
    // Puts the caret between the two letters, so composed text must appear in the middle rather
    // than at the end.
    PressKey(Key::LeftArrow);
    Compose("にほ", 3);
    EXPECT_EQ(field->textComponent->text, "aにほb");
    // The displayed caret is a byte offset: 1 for "a" plus 3 for the first composed character.
    EXPECT_EQ(field->DisplayCaret(), 4);
    EXPECT_EQ(field->Text(), "ab") << "composition is not text yet";
    // Committed text replaces the composition instead of joining it.
    Type("日");
    EXPECT_EQ(field->Text(), "a日b");
    EXPECT_EQ(field->textComponent->text, "a日b");

    field->contentType = InputField::ContentType::Password;
    Type("é");
    // There is one bullet per character, four here, although the text takes 1 + 3 + 2 + 1 = 7
    // bytes. The real text is kept unmasked.
    EXPECT_EQ(field->textComponent->text, "••••");
    EXPECT_EQ(field->Text(), "a日éb");
}

TEST_F(InputFieldTest, LimitReturnAndDeselectEndTheEditOnce) {
    // The limit counts characters: the five that are kept take six bytes, and the rest of the
    // typed text is dropped.
    field->characterLimit = 5;
    Edit();
    Type("abcdéfg");
    EXPECT_EQ(field->Text(), "abcdé");
    PressKey(Key::Return);
    EXPECT_EQ(ends, std::vector<std::string>{"abcdé"});
    EXPECT_FALSE(field->IsEditing());
    Click({1500, 100});  // elsewhere: deselects, the edit is already over
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(engine::TextInput::Active());
    Type("zz");
    EXPECT_EQ(field->Text(), "abcdé") << "nothing is typed into a field that is not selected";
}

TEST_F(InputFieldTest, PressPlacesTheCaretAndDragSelects) {
    field->SetText("abcdefgh");
    Edit();
    Draw();  // the caret learns where the characters are
    const glm::vec2 c = Centre(field->Owner());
    // The field is 800 wide, so its left edge is 400 from the centre, and the label begins 10
    // further in.
    const float left = c.x - 400 + 10;  // the text starts at the label's left edge
    engine::NullRenderer probe(1920, 1080);
    // The style has to match the label's own, or the computed position would not fall after the
    // fourth character.
    const float w = probe.MeasureText("abcd", engine::TextStyle{36.0f, false, false}).x;
    Click({left + w + 1, c.y});
    EXPECT_EQ(field->CaretPosition(), 4);
    EXPECT_EQ(field->SelectedText(), "");
    // One unit past the start still puts the caret before "a"; dragging just past the fourth
    // character then selects the four between.
    Press({left + 1, c.y});
    MoveTo({left + w, c.y});
    MoveTo({left + w + 1, c.y});
    Release({left + w + 1, c.y});
    EXPECT_EQ(field->SelectedText(), "abcd");
}

TEST(TextTest, Utf8WalksCountAndCleanUp) {
    using engine::Utf8;
    // Positions are bytes: "é" occupies 1 and 2, so the next character starts at 3, and an offset
    // of 2 inside it falls back to 1.
    EXPECT_EQ(Utf8::Next("aé", 1), 3u);
    EXPECT_EQ(Utf8::Previous("aé", 3), 1u);
    EXPECT_EQ(Utf8::Boundary("aé", 2), 1u);
    struct Case {
        std::string text;
        size_t characters, utf16;
    };
    // The emoji is one character but a surrogate pair in UTF-16, so with the "a" it counts 2 and
    // 3.
    for (const Case& c : std::vector<Case>{{"", 0, 0}, {"abc", 3, 3}, {"é日", 2, 2}, {"a😀", 2, 3}}) {
        EXPECT_EQ(Utf8::CharacterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(Utf8::Utf16Length(c.text), c.utf16) << c.text;
    }
    // The literal is split because a hex escape swallows all hex digits after it, and "b", "c" and
    // "d" are such digits. Byte 28 is a plain "(" and survives; only the lead byte before it is
    // dropped.
    EXPECT_EQ(Utf8::SingleLine("a\xc3\x28"
                               "b\xed\xa0\x80"
                               "c\xc0\xaf"
                               "d"),
              "a(bcd")
        << "broken, surrogate, overlong";
}

TEST(TextTest, MailAddressesAreParsedAsStandardAddresses) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Display names, quoted local parts, bracketed IP literals and hosts without a dot are
    // accepted. Comments in parentheses, doubled or leading dots, a label starting with a hyphen
    // and an unclosed angle bracket are refused.
    const std::vector<Case> cases = {
        {"ada@example.org", true},
        {"first.last+tag@mail.example.co", true},
        {"Ada <ada@example.org>", true},
        {"\"a b\"@example.org", true},
        {"x@localhost", true},
        {"ada@[192.168.0.1]", true},
        {"", false},
        {"ada", false},
        {"ada@", false},
        {"@example.org", false},
        {"ada..b@example.org", false},
        {".ada@example.org", false},
        {"ada@exa mple.org", false},
        {"ada@-example.org", false},
        {"ada@example..org", false},
        {"ad(a)@example.org", false},
        {"Ada <ada@example.org", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::MailAddress::TryParse(c.text).has_value(), c.valid) << c.text;
}

}  // namespace
