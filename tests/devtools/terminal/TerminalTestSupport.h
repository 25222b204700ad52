/*
 * Gives the terminal tests a working console and a command they can watch. The fixture builds the
 * console under the UI root, where it starts hidden, so a test calls Open before it types. Run
 * sends a line through simulated keys, after which the input line, the history text or the save
 * file can be read. Tests add a RecordingCommand to the console's command list or execute it
 * directly.
 */
#pragma once
#include <string>
#include <vector>

#include "content/devtools/DevtoolsContent.h"
#include "devtools/terminal/CommandBase.h"
#include "devtools/terminal/TerminalBase.h"
#include "devtools/terminal/TerminalSaver.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "support/UiTest.h"

namespace testsupport {

// A command that records the arguments of each run and finishes only when told to.
class RecordingCommand : public Utilities::Terminal::CommandBase {
public:
    explicit RecordingCommand(std::string keyword, bool finishes = true)
        : keyword_(std::move(keyword)), finishes_(finishes) {}
    using CommandBase::Execute;
    std::string Command() const override { return keyword_; }
    std::string ExampleCommand() const override { return CommandBase::ExampleCommand() + "1 2"; }
    // The arguments are stored before the callback, so a run is on record even when the command
    // never finishes.
    void Execute(const Arguments& args, DoneCallback onDone) override {
        runs.push_back(args);
        if (finishes_) onDone();
    }
    std::vector<Arguments> runs;

private:
    std::string keyword_;
    bool finishes_;
};

// The game's console built from its template in a development build, shown and focused.
class TerminalTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // This must come before the build, since a console created with the flag off is removed.
        engine::Application::SetDevelopmentBuild(true);
        engine::Engine::BeginBuild();
        content::BuildTerminal(*root);
        engine::Engine::EndBuild();
        console = root->GetComponentInChildren<Utilities::Terminal::TerminalBase>();
        Frames(2);
    }
    void TearDown() override {
        // Restores the flag in case a test changed it.
        engine::Application::SetDevelopmentBuild(true);
        UiTest::TearDown();
    }
    void Open() {
        PressKey(engine::Key::BackQuote);
        Frames(20);
    }
    // Types a line and presses Enter.
    void Run(const std::string& line) {
        Type(line);
        PressKey(engine::Key::Return);
    }
    std::string Input() const { return console->inputField->Text(); }
    std::string HistoryText() const { return console->history.historyText->text; }
    std::string SaveFile() const {
        return engine::Files::Join(engine::Files::Join(DataDir(), "saves"), "terminal.save");
    }

    // Not owned here. A test that destroys and rebuilds the console must look it up again.
    Utilities::Terminal::TerminalBase* console = nullptr;
};

}  // namespace testsupport
