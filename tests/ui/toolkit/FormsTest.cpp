/*
 * Checks form validation from single password rules up to a whole form with its submit button. A
 * field's manager runs its validators in order and writes the outcome into the field's state,
 * message and icon; the submit button asks the managers of its fields and sends the request once
 * all of them are satisfied. Validators answer through callbacks, at once or later, so the submit
 * tests use one whose answers the test releases by hand. Fields are wired inside build blocks, and
 * validators run in the order in which they were added.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/InputField.h"
#include "support/UiTest.h"
#include "ui/forms/FormEmailValidator.h"
#include "ui/forms/FormEmptyValidator.h"
#include "ui/forms/FormInputField.h"
#include "ui/forms/FormPasswordConfirmationValidator.h"
#include "ui/forms/FormPasswordValidator.h"
#include "ui/forms/FormValidatorsMngr.h"
#include "ui/forms/SubmitButton.h"
#include "ui/forms/UpdateHeightBasedOnText.h"
#include "ui/palettes/ColorPalette.h"

using engine::Key;
using engine::SceneObject;
using namespace Utilities::UI;
using State = FormInputField::State;

namespace {

// A validator that keeps its callbacks for the test to answer when (and as often as) it likes.
class HeldValidator : public FormValidator {
public:
    // Callbacks stay in the list after they are answered, which is what lets a test answer the
    // same one twice or long after its attempt has ended.
    std::vector<ValidateEvent> pending;
    int calls = 0;
    std::string MsgId() const override { return "heldValidator"; }
    void Validate(ValidateEvent done) override {
        ++calls;
        pending.push_back(std::move(done));
    }
    // `which` counts from the oldest call kept. An index past the end or an empty callback is
    // passed over, so answering is harmless when the validator was never reached. A refusal
    // carries the message id, an acceptance an empty one.
    void Answer(bool valid, size_t which = 0) {
        if (which < pending.size() && pending[which]) pending[which](valid, valid ? "" : MsgId());
    }
};

class FormsTest : public testsupport::UiTest {
protected:
    // The three components sit on one scene object, which owns them; the struct can be copied
    // freely.
    struct Field {
        FormInputField* form;
        engine::InputField* input;
        FormValidatorsMngr* manager;
    };
    // A field of a column, `row` rows from the top; its manager holds the validators the caller adds.
    Field MakeField(const std::string& name, int row) {
        // Rows are 160 apart and 80 high: row 0 starts at y 900 and row 1 at 740. The 80 left
        // between them has room for the info label, which hangs 40 below its field.
        const glm::vec2 at{600, 900 - 160 * row};
        engine::Image* back = AddImage(*root, name, at, at + glm::vec2(600, 80));
        auto* input = back->Owner().AddComponent<engine::InputField>();
        input->textComponent =
            AddImage(back->Owner(), "Text", {10, 0}, {590, 80})->Owner().AddComponent<engine::Label>();
        // The image served to make an object with a rectangle for the label, so its own drawing is
        // switched off.
        input->textComponent->Owner().GetComponent<engine::Image>()->SetEnabled(false);
        auto* form = back->Owner().AddComponent<FormInputField>();
        // Runs before the label, icon, palettes and sprites are assigned, so nothing it sets can
        // replace them.
        form->OnEditorReset();
        engine::Image* info = AddImage(back->Owner(), "Info", {0, -40}, {600, 0});
        info->SetEnabled(false);
        form->infoLabel = info->Owner().AddComponent<engine::Label>();
        form->infoLocalization = info->Owner().AddComponent<engine::LocalizedLabel>();
        form->icon = AddImage(back->Owner(), "Icon", {610, 0}, {690, 80});
        form->defaultPalette = defaultPalette;
        form->validPalette = validPalette;
        form->errorPalette = errorPalette;
        form->validSprite = "ok";
        form->errorSprite = "x";
        auto* manager = back->Owner().AddComponent<FormValidatorsMngr>();
        manager->_field = form;
        return {form, input, manager};
    }
    template <class V>
    V* AddValidator(Field& field) {
        auto* validator = field.form->Owner().AddComponent<V>();
        // The position in this list is the order of checking, so a test adds the emptiness check
        // before the format check, and a held one last.
        field.manager->validators.emplace_back(validator);
        return validator;
    }
    SubmitButton* MakeSubmit(int row, const std::vector<Field>& fields) {
        const glm::vec2 at{600, 900 - 160 * row};
        engine::Image* image = AddImage(*root, "Submit", at, at + glm::vec2(600, 80));
        auto* button = image->Owner().AddComponent<engine::Button>();
        auto* submit = image->Owner().AddComponent<SubmitButton>();
        submit->OnEditorReset();
        submit->button = button;
        submit->loaderImg = AddImage(image->Owner(), "Loader", {0, 0}, {80, 80});
        // Only the fields passed in take part in submitting; another field on the same screen has
        // no say in it.
        for (const Field& f : fields)
            submit->validators.emplace_back(f.manager);
        submit->OnRequest.AddListener([this] { ++requests; });
        return submit;
    }
    // The message id the info label shows, or "" while it is empty.
    static std::string Info(const FormInputField& form) {
        // The localized label can keep its last id after the text is cleared, so the text decides
        // whether a message counts as shown.
        return form.infoLabel->text.empty() ? "" : form.infoLocalization->id;
    }
    static std::string Selected() {
        SceneObject* o = engine::EventSystem::Current()->CurrentSelectedObject();
        return o ? o->Name() : "none";
    }

    std::shared_ptr<ColorPalette> defaultPalette = std::make_shared<ColorPalette>();
    std::shared_ptr<ColorPalette> validPalette = std::make_shared<ColorPalette>();
    std::shared_ptr<ColorPalette> errorPalette = std::make_shared<ColorPalette>();
    int requests = 0;
};

TEST_F(FormsTest, PasswordRulesCountLengthFirstThenCharacters) {
    engine::Engine::BeginBuild();
    Field f = MakeField("Password", 0);
    AddValidator<FormPasswordValidator>(f);
    engine::Engine::EndBuild();
    struct Case {
        std::string password;
        bool valid;
        std::string msg;
    };
    // The rows fix both ends of the allowed length: 7 fails, 8 passes, 100 passes and 101 fails.
    // "abcdefg" also lacks a capital and a digit but reports its length, which shows the order of
    // the two rules. The emoji row has six characters and passes because it is counted as 3 + 4 +
    // 1 = 8 units.
    const std::vector<Case> cases = {
        {"Ab1 xyz", false, "passwordLengthValidator"},  // 7, whatever the characters
        {"abcdefg", false, "passwordLengthValidator"},
        {"Abcdefg1", true, ""},
        {"abcdefg1", false, "passwordCharsValidator"},   // no upper-case letter
        {"Abcd efg1", false, "passwordCharsValidator"},  // a space
        {"ABCDEFG1", false, "passwordCharsValidator"},   // no lower-case letter
        {"Abc😀😀1", true, ""},                            // the two emoji are four UTF-16 units
        {fmt::format("Ab1{}", std::string(98, 'x')), false, "passwordLengthValidator"},  // 101
        {fmt::format("Ab1{}", std::string(97, 'x')), true, ""},                          // 100
    };
    for (const Case& c : cases) {
        f.input->SetText(c.password);
        // Both results start with values that no row expects, so a callback that is never called
        // makes the row fail.
        bool valid = !c.valid;
        std::string msg = "unset";
        // The callback refers to variables of this loop pass, so it relies on the password check
        // answering before Validate returns.
        f.manager->Validate([&](bool v, const std::string& m) {
            valid = v;
            msg = m;
        });
        EXPECT_EQ(valid, c.valid) << c.password;
        EXPECT_EQ(msg, c.msg) << c.password;
        EXPECT_EQ(f.form->state, c.valid ? State::Valid : State::Error) << c.password;
        EXPECT_EQ(f.form->infoLocalization->id, c.msg) << c.password;
    }
}

TEST_F(FormsTest, ManagerStopsAtTheFirstFailureAndAnEmptyOptionalFieldIsUnused) {
    engine::Engine::BeginBuild();
    Field required = MakeField("Mail", 0);
    AddValidator<FormEmptyValidator>(required);
    AddValidator<FormEmailValidator>(required);
    // Third in the list, its call count tells whether the manager got past both the emptiness and
    // the e-mail check.
    HeldValidator* after = AddValidator<HeldValidator>(required);
    Field optional = MakeField("Optional", 1);
    AddValidator<FormEmailValidator>(optional);
    Field bare = MakeField("Bare", 2);
    Field confirm = MakeField("Confirm", 3);
    // The confirmation compares with the optional field's text, so the rows below depend on their
    // order: "nope" is typed into the optional field before the two confirmation rows run.
    AddValidator<FormPasswordConfirmationValidator>(confirm)->password = optional.input;
    engine::Engine::EndBuild();

    struct Case {
        Field* field;
        std::string text;
        State state;
        std::string info;
        int laterCalls;  // of the validator after the e-mail check
    };
    // In the third row the state is Unused because the last check has not answered, and the
    // message of the row before it is still on show.
    const std::vector<Case> cases = {
        {&required, "", State::Error, "emptyValidator", 0},  // the e-mail check never runs
        {&required, "ada", State::Error, "emailFormatValidator", 0},
        {&required, "ada@example.org", State::Unused, "emailFormatValidator", 1},  // the last check is out
        {&optional, "", State::Unused, "", 0},  // empty and optional: whatever the check says
        {&optional, "nope", State::Error, "emailFormatValidator", 0},
        {&bare, "", State::Unused, "", 0},
        {&bare, "x", State::Valid, "", 0},
        {&confirm, "nope", State::Valid, "", 0},  // equals the other field's text
        {&confirm, "Nope", State::Error, "passwordConfirmValidator", 0},
    };
    for (const Case& c : cases) {
        after->calls = 0;
        c.field->input->SetText(c.text);
        // Set after the text, so that each row starts from the same state and the result comes
        // from this validation alone.
        c.field->form->state = State::Unused;
        // An empty callback is allowed; the outcome is read from the field instead.
        c.field->manager->Validate({});
        EXPECT_EQ(c.field->form->state, c.state) << c.field->form->Owner().Name() << " '" << c.text << "'";
        EXPECT_EQ(Info(*c.field->form), c.info) << c.text;
        EXPECT_EQ(after->calls, c.laterCalls) << c.text;
    }
    EXPECT_TRUE(required.form->required) << "the emptiness check makes its field required";
    EXPECT_FALSE(optional.form->required);
    after->Answer(true);
    EXPECT_EQ(required.form->state, State::Valid);
    EXPECT_EQ(required.form->icon->sprite, "ok");
    EXPECT_TRUE(required.form->icon->Enabled());
    // The optional field still has the error icon from "nope", its last text.
    EXPECT_EQ(optional.form->icon->sprite, "x");
    bare.input->SetText("");
    bare.manager->Validate({});
    EXPECT_FALSE(bare.form->icon->Enabled()) << "no icon while unused";
    EXPECT_EQ(bare.form->CurrentPalette(), defaultPalette.get());
}

TEST_F(FormsTest, TabShiftTabAndEnterMoveTheFocusOnceAKeyPress) {
    engine::Engine::BeginBuild();
    Field name = MakeField("Name", 0);
    Field mail = MakeField("Mail", 1);
    MakeField("Other", 2);
    SubmitButton* submit = MakeSubmit(3, {name, mail});
    // With Enter enabled on both fields, one key press could be handled by Name and again by Mail,
    // which has just received the focus. The fifth step checks that it moves a single field.
    name.form->alsoUseEnterForNextSelection = true;
    mail.form->alsoUseEnterForNextSelection = true;
    engine::Engine::EndBuild();
    int entered = 0;
    name.form->OnEnter.AddListener([&] { ++entered; });
    submit->selectable->navigation.mode = engine::Navigation::Mode::Explicit;  // nothing right or below

    Click(name.form->Owner());
    struct Step {
        Key modifier, key;
        std::string selected;
    };
    // The rows form one walk, each starting where the one before it ended, so they cannot be
    // reordered. It begins with the focus on Name from the click above.
    const std::vector<Step> steps = {
        {Key::None, Key::Tab, "Mail"},      {Key::None, Key::Tab, "Other"},
        {Key::LeftShift, Key::Tab, "Mail"}, {Key::LeftShift, Key::Tab, "Name"},
        {Key::None, Key::Return, "Mail"},  // not on to Other in the same frame
        {Key::None, Key::Return, "Other"},  {Key::None, Key::Tab, "Submit"},
        {Key::None, Key::Tab, "Submit"},  // no neighbour right or below: stays
    };
    for (const Step& s : steps) {
        s.modifier == Key::None ? PressKey(s.key) : PressKeyWith(s.modifier, s.key);
        Frames(1);
        EXPECT_EQ(Selected(), s.selected);
    }
    // Name loses the focus twice, by Tab and by Return, and the event counts the Return alone.
    EXPECT_EQ(entered, 1);
}

class SubmitTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        engine::Engine::BeginBuild();
        name = MakeField("Name", 0);
        AddValidator<FormEmptyValidator>(name);
        mail = MakeField("Mail", 1);
        AddValidator<FormEmailValidator>(mail);
        // Comes after the e-mail check, so it is reached with a well-formed address only, and the
        // attempt then stays open until the test answers.
        held = AddValidator<HeldValidator>(mail);
        submit = MakeSubmit(2, {name, mail});
        engine::Engine::EndBuild();
        // The handler stores the respond function without calling it, so each test decides when a
        // request ends.
        submit->Init([this](std::function<void()> respond) { responses.push_back(std::move(respond)); });
        name.input->SetText("Ada");
        mail.input->SetText("ada@example.org");
        Frames(1);
    }
    void ClickSubmit() { Click(submit->Owner()); }

    Field name{}, mail{};
    HeldValidator* held = nullptr;
    SubmitButton* submit = nullptr;
    std::vector<std::function<void()>> responses;
};

TEST_F(SubmitTest, ALateAnswerSubmitsOnceAndLoadingLastsUntilTheResponse) {
    ClickSubmit();
    ClickSubmit();  // ignored while loading
    // The name is accepted at once and the mail waits for its held check. A second click that got
    // through would have made this 2.
    EXPECT_EQ(held->calls, 1);
    EXPECT_TRUE(submit->Loading());
    EXPECT_FALSE(submit->selectable->Interactable());
    EXPECT_TRUE(submit->loaderImg->Enabled());
    Frames(5);
    held->Answer(true);
    // Calls the same stored callback again; a second request here would mean one click had
    // submitted the form twice.
    held->Answer(true);  // a repeated answer
    EXPECT_EQ(requests, 1);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(submit->Loading()) << "until the response";
    responses[0]();
    // The response may be repeated too. The button leaves its loading state and takes the focus
    // back.
    responses[0]();
    EXPECT_FALSE(submit->Loading());
    EXPECT_EQ(Selected(), "Submit");

    ClickSubmit();  // every field was validated: submits at once
    EXPECT_EQ(held->calls, 1);
    EXPECT_EQ(requests, 2);
}

TEST_F(SubmitTest, AnInvalidFieldGetsTheFocusAndNothingIsSubmitted) {
    name.input->SetText("");
    ClickSubmit();
    // Even with the mail accepted, the empty name blocks the request. If the mail check was never
    // started, this call does nothing and the result is the same.
    held->Answer(true);
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(submit->Loading());
    EXPECT_EQ(Selected(), "Name");
    EXPECT_EQ(Info(*name.form), "emptyValidator");
}

TEST_F(SubmitTest, NoAnswerOrAnEditEndsTheAttemptAndItsLateAnswersChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        State mailState;
    };
    const std::vector<Case> cases = {
        {"never answers", [] { Frames(10 * 60 + 5); }, State::Error},  // after the time limit
        {"edited meanwhile", [this] { mail.input->SetText("ada@example.com"); }, State::Unused},
    };
    for (const Case& c : cases) {
        // Drops the callbacks of the row before, so that index 0 below is the one from this
        // attempt.
        held->pending.clear();
        // A field already found valid is not checked again, and the first row leaves the mail in
        // Error. Back at Unused, both fields are validated anew by the click.
        mail.form->state = State::Unused;
        name.form->state = State::Unused;
        ClickSubmit();
        ASSERT_TRUE(submit->Loading()) << c.what;
        c.meanwhile();
        EXPECT_FALSE(submit->Loading()) << c.what;
        EXPECT_EQ(mail.form->state, c.mailState) << c.what;
        // Running out of time is reported to the player as an error, whereas an edit just puts the
        // field back to Unused.
        if (c.mailState == State::Error) {
            EXPECT_EQ(Info(*mail.form), "validationTimeout");
        }
        // The callback belongs to an attempt that has ended. Were it still accepted, the form
        // would be sent after the time limit, or for an address that has since been replaced.
        held->Answer(true, 0);  // too late
        EXPECT_EQ(requests, 0) << c.what;
        EXPECT_FALSE(submit->Loading()) << c.what;
    }
}

TEST_F(SubmitTest, InfoTextMakesRoomForItselfOnlyWhileShown) {
    engine::Engine::BeginBuild();
    engine::Image* box = AddImage(*root, "Box", {0, 0}, {300, 100});
    // The box is separate from the field it watches; it follows the mail field's info label and
    // changes its own height.
    auto* grow = box->Owner().AddComponent<UpdateHeightBasedOnText>();
    grow->OnEditorReset();
    grow->field = mail.form;
    grow->text = mail.form->infoLabel;
    engine::Engine::EndBuild();
    Frames(1);
    mail.input->SetText("not a mail");
    mail.manager->Validate({});
    // The text fails the e-mail check, which answers at once, so the message is already there and
    // the box has grown by 30, from 100 to 130.
    EXPECT_FLOAT_EQ(box->Rect()->SizeDelta().y, 130);
    // The mail has no emptiness check, so an empty text is Unused and clears the message. The
    // height returns to exactly 100, so the room is taken back and does not add up over repeated
    // errors.
    mail.input->SetText("");
    mail.manager->Validate({});
    EXPECT_FLOAT_EQ(box->Rect()->SizeDelta().y, 100);
}

}  // namespace
