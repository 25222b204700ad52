/*
 * Checks how a typed line becomes a command, and how the console reacts to its keys. The first
 * tests call a command or the number parser directly, with tables of input and expected result.
 * The fixture tests then send keys to a built console and look at the input line, the history, the
 * suggestions and the focus. A command reports that it is finished through a callback, and the
 * console's clearing and recording of the line depend on it. The last test builds the console with
 * the development flag off.
 */
#include <memory>

#include "TerminalTestSupport.h"
#include "devtools/terminal/TerminalText.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/InputManager.h"

namespace {

using testsupport::RecordingCommand;
using Utilities::Terminal::CommandBase;
using Utilities::Terminal::TerminalText;

// The line must begin with the keyword; each occurrence of it is then cut out, and the rest is
// trimmed and split at single spaces. "set level 3 set level 4" leaves two spaces between 3 and 4,
// hence the empty middle argument, and "set levels 5" leaves "s 5".
TEST(TerminalCommandTest, ArgumentsAreTheLineWithoutAnyOccurrenceOfTheKeyword) {
    struct Case {
        const char* line;
        bool runs;
        std::vector<std::string> args;
    } cases[] = {
        {"set level 1 2", true, {"1", "2"}},
        {"set level", true, {""}},  // only the keyword: one empty argument
        {"set level 3 set level 4", true, {"3", "", "4"}},
        {"set levels 5", true, {"s", "5"}},
        {"set lev 1 2", false, {}},
        {" set level 1", false, {}},  // the console trims before it asks
    };
    for (const Case& c : cases) {
        RecordingCommand command("set level");
        bool done = false;
        EXPECT_EQ(command.Execute(std::string(c.line), [&done] { done = true; }), c.runs) << c.line;
        // A line that doesn't match leaves the callback uncalled, besides returning false.
        EXPECT_EQ(done, c.runs) << c.line;
        if (c.runs) {
            ASSERT_EQ(command.runs.size(), 1u) << c.line;
            EXPECT_EQ(command.runs[0], c.args) << c.line;
        }
    }
}

// The return value and the callback say different things: false means the command did not run,
// while the callback means the line has been dealt with. "lock 1" yields one argument where two
// are required, so it gets both.
TEST(TerminalCommandTest, FailedArgumentCheckStillFinishesWithoutRunning) {
    struct Strict : RecordingCommand {
        Strict() : RecordingCommand("lock") {}
        bool CheckArgs(const Arguments& args) const override { return args.size() == 2; }
    } command;
    bool done = false;
    EXPECT_FALSE(command.Execute(std::string("lock 1"), [&done] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_TRUE(command.runs.empty());
}

// The typed text has to be a prefix of the keyword or of the example. An empty text therefore
// matches, and "set xp 2" fails at its last character.
TEST(TerminalCommandTest, CompletesFromKeywordOrExample) {
    RecordingCommand command("set xp");  // example "set xp 1 2"
    for (const char* text : {"", "se", "set xp", "set xp 1", "set xp 1 2"})
        EXPECT_TRUE(command.CanAutocomplete(text)) << text;
    for (const char* text : {"x", "set xp 2", "set xp 1 2 3"})
        EXPECT_FALSE(command.CanAutocomplete(text)) << text;
}

// The whole text must be one number in range: a value one too large, a leading space, a second
// sign or a trailing letter is refused.
TEST(TerminalTextTest, NumbersAreStrictWholeInt32) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"0", true, 0},           {"-12", true, -12}, {"+7", true, 7},  {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"1.5", false, 0},  {"", false, 0},   {"+-1", false, 0},
        {"5k", false, 0},         {" 1", false, 0},   {"--1", false, 0}};
    for (const Case& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(TerminalText::ParseInt32(c.text, value), c.ok) << c.text;
        // The output is compared only on success, so these cases don't fix what a refused text
        // leaves in it.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

class TerminalShellTest : public testsupport::TerminalTest {};

TEST_F(TerminalShellTest, BackQuoteAndF1ToggleTheConsole) {
    EXPECT_FALSE(console->IsShowing());
    Open();
    EXPECT_TRUE(console->IsShowing());
    // Showing the console also selects its input field, so that typed keys go to the line.
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), &console->inputField->Owner());
    PressKey(engine::Key::F1);
    EXPECT_FALSE(console->IsShowing());
    PressKey(engine::Key::F1);
    EXPECT_TRUE(console->IsShowing());
}

TEST_F(TerminalShellTest, EchoLogsCollapsedTrimmedArgumentsAndRecordsTheLine) {
    Open();
    struct Case {
        const char* typed;
        const char* logged;
    } cases[] = {
        {"echo alpha  beta", "alpha beta "}, {"   echo gamma", "gamma "}, {"echo echo delta", "delta "}};
    for (const Case& c : cases) {
        // The recent log is emptied for each case, so a match can't come from an earlier line.
        engine::Log::ClearRecent();
        Run(c.typed);
        EXPECT_TRUE(Logged(c.logged)) << c.typed;
        EXPECT_EQ(Input(), "") << c.typed;
    }
    // The history holds the tidied line: the double space is collapsed and the leading spaces are
    // gone.
    EXPECT_NE(HistoryText().find("] echo alpha beta"), std::string::npos);
    EXPECT_NE(HistoryText().find("] echo gamma"), std::string::npos);
    EXPECT_EQ(console->saver->CommandsLeaderboard().at("echo").timesUsed, 3);
    EXPECT_TRUE(engine::Files::Exists(SaveFile()));
}

// Emptying the line, adding to the history and saving wait for the command's callback. "wait" runs
// once but never calls it, so not even the save file is created. An unknown line is emptied from
// the input but leaves no record either.
TEST_F(TerminalShellTest, UnknownOrUnfinishedLineChangesNothing) {
    auto waiting = std::make_shared<RecordingCommand>("wait", false);
    console->Commands.push_back(waiting);
    Open();
    Run("frobnicate now");
    EXPECT_EQ(Input(), "");
    Run("wait 5");
    ASSERT_EQ(waiting->runs.size(), 1u);
    EXPECT_EQ(Input(), "wait 5");  // never finished: the line stays and nothing is recorded
    EXPECT_EQ(HistoryText(), "");
    EXPECT_FALSE(engine::Files::Exists(SaveFile()));
}

TEST_F(TerminalShellTest, EnterOnEmptyLineRunsTheSelectedHistoryLine) {
    auto command = std::make_shared<RecordingCommand>("go");
    console->Commands.push_back(command);
    Open();
    Run("go first");
    Run("go second");
    PressKey(engine::Key::UpArrow);  // newest
    PressKey(engine::Key::UpArrow);  // older
    // Index 0 is the newest entry, higher numbers are older, and -1 means that nothing is
    // selected.
    EXPECT_EQ(console->history.CurrentIndex(), 1);
    EXPECT_EQ(console->CurrentAutocomplete().text, "go first");
    EXPECT_EQ(console->autocompleteText->text, "go first");
    PressKey(engine::Key::Return);
    // The two typed lines are runs 0 and 1. Enter on the empty line adds run 2 from the history
    // and then drops the selection.
    ASSERT_EQ(command->runs.size(), 3u);
    EXPECT_EQ(command->runs[2], (std::vector<std::string>{"first"}));
    EXPECT_EQ(console->history.CurrentIndex(), -1);
}

TEST_F(TerminalShellTest, HistorySelectionStopsAtBothEnds) {
    Open();
    Run("echo one");
    Run("echo two");
    // Each pair holds a direction and the index expected after it. With two entries the index
    // stays between -1 and 1: the third Up remains at 1, and Down at -1 remains there.
    const int steps[][2] = {{-1, -1}, {+1, 0}, {+1, 1}, {+1, 1}, {-1, 0}, {-1, -1}, {-1, -1}};
    for (const auto& step : steps) {
        if (step[0] > 0) {
            console->history.Up();
        } else {
            console->history.Down();
        }
        EXPECT_EQ(console->history.CurrentIndex(), step[1]);
    }
    console->history.Up();
    Type("x");  // any edit clears the selection
    EXPECT_EQ(console->history.CurrentIndex(), -1);
}

// Each completion ends with a space, so the next Tab goes on to the next word of the example.
TEST_F(TerminalShellTest, TabCompletesTheKeywordThenOneExampleWordAtATime) {
    Open();
    Type("ec");
    EXPECT_TRUE(console->suggestions.IsOpen());
    PressKey(engine::Key::Tab);
    EXPECT_EQ(Input(), "echo ");
    PressKey(engine::Key::Tab);
    EXPECT_EQ(Input(), "echo Hola ");
    PressKey(engine::Key::Tab);
    EXPECT_EQ(Input(), "echo Hola Mundo ");
}

// One press undoes one layer, and the console itself closes when neither suggestions nor a
// selection is left.
TEST_F(TerminalShellTest, EscapeClosesSuggestionsThenSelectionThenTheConsole) {
    Open();
    Run("echo x");
    Type("ec");
    ASSERT_TRUE(console->suggestions.IsOpen());
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(console->suggestions.IsOpen());
    EXPECT_TRUE(console->IsShowing());
    console->inputField->SetText("");
    console->history.Up();
    PressKey(engine::Key::Escape);
    EXPECT_EQ(console->history.CurrentIndex(), -1);
    EXPECT_TRUE(console->IsShowing());
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(console->IsShowing());
}

// "spa" is not a keyword by itself. Enter takes the open suggestion and runs its whole example,
// "spawn 1 2", which is where the arguments come from.
TEST_F(TerminalShellTest, EnterOnAnOpenSuggestionRunsItsExample) {
    auto command = std::make_shared<RecordingCommand>("spawn");
    console->Commands.push_back(command);
    Open();
    Type("spa");
    PressKey(engine::Key::Return);
    ASSERT_EQ(command->runs.size(), 1u);
    EXPECT_EQ(command->runs[0], (std::vector<std::string>{"1", "2"}));
}

// The console takes the focus as "menu" while it shows, and hiding it has to bring back whatever
// held the focus before.
TEST_F(TerminalShellTest, HidingGivesTheFocusBack) {
    InputManager::Select(std::optional<std::string>("game"));
    Open();
    EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>("menu"));
    PressKey(engine::Key::BackQuote);
    EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>("game"));
}

// Open is not called here, so Up has to leave the selection at -1 and Escape must not bring the
// console up.
TEST_F(TerminalShellTest, HiddenConsoleLeavesEscapeAndArrowsAlone) {
    Run("echo x");  // hidden: nothing has the line
    PressKey(engine::Key::UpArrow);
    PressKey(engine::Key::Escape);
    EXPECT_EQ(console->history.CurrentIndex(), -1);
    EXPECT_FALSE(console->IsShowing());
}

// Derives from the plain UI fixture because TerminalTest turns the development flag on and builds
// a console during its own set-up.
class TerminalReleaseTest : public testsupport::UiTest {};

TEST_F(TerminalReleaseTest, ReleaseBuildRemovesTheConsoleAtCreation) {
    engine::Application::SetDevelopmentBuild(false);
    engine::Engine::BeginBuild();
    content::BuildTerminal(*root);
    engine::Engine::EndBuild();
    Frames(1);
    // The flag is set through a static call and outlasts this test, so it is put back here.
    engine::Application::SetDevelopmentBuild(true);
    EXPECT_EQ(root->GetComponentInChildren<Utilities::Terminal::TerminalBase>(), nullptr);
}

}  // namespace
