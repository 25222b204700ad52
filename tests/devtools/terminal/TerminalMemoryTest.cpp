/*
 * Checks what the terminal remembers from line to line and across restarts: the command history,
 * the use counts and the order of suggestions that follows from them. The console tests type
 * through simulated keys or call the history directly, and several then compare the console with
 * the record a second saver reads back from disk. The saver tests work without a console: they put
 * a prepared file in the data folder and call the saver. Results arrive through callbacks and are
 * read in the next statements, so the tests rely on those callbacks running before the call
 * returns.
 */
#include <fmt/format.h>

#include <memory>

#include "TerminalTestSupport.h"
#include "devtools/terminal/ClearCommand.h"
#include "persistence/BinaryRecordSerializer.h"
#include "persistence/FileWork.h"
#include "platform/core/DateTime.h"

namespace {

using testsupport::RecordingCommand;
using Utilities::Terminal::CommandLeaderboardData;
using Utilities::Terminal::ExecutedCommandData;
using Utilities::Terminal::TerminalData;
using Utilities::Terminal::TerminalSaver;

// Clearing the cache first makes the record come from the file and not from what the saver already
// holds. The callback writes to a local by reference, so it must run before Load returns. No
// failure callback is given, so a failed load shows up as a null result.
std::shared_ptr<TerminalData> Stored(TerminalSaver& saver) {
    std::shared_ptr<TerminalData> record;
    saver.ClearCache();
    saver.Load([&record](std::shared_ptr<TerminalData> r) { record = r; }, {});
    return record;
}

class TerminalMemoryTest : public testsupport::TerminalTest {};

TEST_F(TerminalMemoryTest, TwentyFirstLinePushesTheOldestOutOfFileAndView) {
    Open();
    for (int i = 1; i <= 21; ++i)
        Run(fmt::format("echo line{}", i));
    // The newline is part of the search because "echo line1" alone would also match line10 to
    // line19.
    EXPECT_EQ(HistoryText().find("echo line1\n"), std::string::npos);
    EXPECT_NE(HistoryText().find("echo line2\n"), std::string::npos);
    // The newest line is at the bottom.
    EXPECT_TRUE(HistoryText().ends_with("] echo line21"));
    TerminalSaver fresh;
    auto record = Stored(fresh);
    ASSERT_EQ(record->history.size(), 20u);
    EXPECT_EQ(record->history.front().typedCommand, "echo line2");
    EXPECT_EQ(record->history.back().typedCommand, "echo line21");
    EXPECT_EQ(record->history.back().command, "echo");
    ASSERT_EQ(record->leaderboard.size(), 1u);
    // The cap of 20 applies to the history but not to the count: 21 runs give 21, including the
    // line that was dropped.
    EXPECT_EQ(record->leaderboard[0].timesUsed, 21);
}

TEST_F(TerminalMemoryTest, ClearEmptiesTheHistoryButCountsItself) {
    Open();
    Run("echo a");
    Run("clear");
    EXPECT_EQ(HistoryText(), "");
    EXPECT_TRUE(console->history.Entries().empty());
    TerminalSaver fresh;
    auto record = Stored(fresh);
    EXPECT_TRUE(record->history.empty());
    // The counts survive the clearing: echo keeps place 0 and clear is appended at place 1, which
    // its index field repeats.
    ASSERT_EQ(record->leaderboard.size(), 2u);
    EXPECT_EQ(record->leaderboard[0].command, "echo");
    EXPECT_EQ(record->leaderboard[1].command, "clear");
    EXPECT_EQ(record->leaderboard[1].index, 1);
    EXPECT_EQ(fresh.CommandsLeaderboard().at("clear").timesUsed, 1);
}

TEST_F(TerminalMemoryTest, HistoryAndCountsComeBackAfterARestart) {
    Open();
    Run("echo kept");
    Run("echo kept");
    // The old console is destroyed before the new one is built, so the new one has to get its
    // entries from what was saved. The pointer is looked up again below because the old one refers
    // to a destroyed component.
    engine::Engine::Destroy(console->Owner());
    Frames(1);
    engine::Engine::BeginBuild();
    content::BuildTerminal(*root);
    engine::Engine::EndBuild();
    console = root->GetComponentInChildren<Utilities::Terminal::TerminalBase>();
    Frames(2);
    EXPECT_EQ(console->history.Entries().size(), 2u);
    EXPECT_NE(HistoryText().find("] echo kept"), std::string::npos);
    ASSERT_TRUE(console->suggestions.LeaderboardCounts());
    EXPECT_EQ(console->suggestions.LeaderboardCounts()->at("echo").timesUsed, 2);
}

// With no uses yet, the three keep the order in which they were added: qa, qb, qc. One run of qc
// moves it to the front and leaves the other two in order.
TEST_F(TerminalMemoryTest, SuggestionsRankByUseThenRegistrationOrder) {
    auto sa = std::make_shared<RecordingCommand>("qa");
    auto sb = std::make_shared<RecordingCommand>("qb");
    auto sc = std::make_shared<RecordingCommand>("qc");
    console->Commands.insert(console->Commands.end(), {sa, sb, sc});
    Open();
    Type("q");
    EXPECT_EQ(console->suggestions.Suggestions(),
              (std::vector<std::shared_ptr<Utilities::Terminal::CommandBase>>{sa, sb, sc}));
    console->inputField->SetText("");
    EXPECT_FALSE(console->suggestions.IsOpen());  // an empty line closes the list
    Run("qc");
    Type("q");
    EXPECT_EQ(console->suggestions.Suggestions(),
              (std::vector<std::shared_ptr<Utilities::Terminal::CommandBase>>{sc, sa, sb}));
    EXPECT_EQ(console->CurrentAutocomplete().text, "qc 1 2");
    // The most used is drawn last, nearest the input line, highlighted.
    const std::string shown = *console->suggestions.suggestionsText->Text();
    EXPECT_TRUE(shown.ends_with("qc </color>\n")) << shown;
    // The text is drawn in reverse of the list: for qc, qa, qb it reads qb, qa, qc from top to
    // bottom.
    EXPECT_EQ(shown.find("qb \nqa \n"), 0u) << shown;
    // Up goes from place 0 of the list to place 1, which is one row higher on the screen.
    PressKey(engine::Key::UpArrow);
    EXPECT_EQ(console->suggestions.CurrentSuggestion(), sa);
    EXPECT_EQ(console->CurrentAutocomplete().text, "qa 1 2");
}

TEST_F(TerminalMemoryTest, HistoryLineShowsLocalHoursAndMinutes) {
    ExecutedCommandData morning{"echo", "echo hi",
                                engine::DateTime(2026, 3, 1, 9, 5, 0, engine::DateTimeKind::Local)};
    ExecutedCommandData evening{"echo", "echo bye",
                                engine::DateTime(2026, 3, 1, 21, 40, 0, engine::DateTimeKind::Local)};
    console->history.AddHistoryEntry(morning);
    console->history.AddHistoryEntry(evening);
    EXPECT_EQ(HistoryText(), "\n [09:05] echo hi\n [21:40] echo bye");
    // The first Up selects the newest entry. The colour tag opens after the line break, so the
    // break stays outside the highlight.
    console->history.Up();
    EXPECT_EQ(HistoryText(), "\n [09:05] echo hi\n <color=#E0A030FF> [21:40] echo bye</color>");
}

TEST_F(TerminalMemoryTest, ClearedHistoryForgetsAStaleSelection) {
    console->history.AddHistoryEntry({"echo", "echo a", {}});
    console->history.AddHistoryEntry({"echo", "echo b", {}});
    // Two steps up select index 1. If that index outlived the clear, the Down below would leave it
    // at 0, pointing into an empty list.
    console->history.Up();
    console->history.Up();
    console->history.Clear();
    console->history.Down();
    console->history.Up();
    EXPECT_EQ(console->history.CurrentIndex(), -1);
    EXPECT_FALSE(console->history.CurrentSelection());
}

class TerminalSaverTest : public testsupport::EngineTest {};

TEST_F(TerminalSaverTest, StoredCountsWithBadIndexOrTwiceNamedKeywordStaySound) {
    TerminalData stored;
    // The first entry's index 7 lies beyond the two stored entries, and the second entry names the
    // same keyword again.
    stored.leaderboard = {{7, "echo", 3}, {1, "echo", 9}};
    const std::string dir = engine::Files::Join(DataDir(), "saves");
    Utilities::Saves::FileWork::Write(dir, engine::Files::Join(dir, "terminal.save"),
                                      Utilities::Saves::BinaryRecordSerializer::Serialize(stored));
    TerminalSaver saver;
    RecordingCommand echo("echo");
    bool done = false;
    saver.AddCommand("echo x", echo, [&done] { done = true; }, {});
    ASSERT_TRUE(done);
    auto record = Stored(saver);
    // The stored entries stay in the list and a third is appended at place 2, with that place as
    // its index. Its count goes on from the first entry, 3 + 1 = 4, and the 9 is ignored.
    ASSERT_EQ(record->leaderboard.size(), 3u);
    EXPECT_EQ(record->leaderboard[2].index, 2);
    EXPECT_EQ(record->leaderboard[2].timesUsed, 4);  // the first stored entry counts
}

// Recording a command needs the stored record first, so a file that can't be read ends in the
// failure callback. Writing anyway would replace the existing content with a record of one
// command.
TEST_F(TerminalSaverTest, UnreadableFileFailsTheLoadAndIsNotOverwritten) {
    const std::string dir = engine::Files::Join(DataDir(), "saves");
    const std::string path = engine::Files::Join(dir, "terminal.save");
    Utilities::Saves::FileWork::Write(dir, path, "not a save");
    TerminalSaver saver;
    RecordingCommand echo("echo");
    bool done = false, failed = false;
    saver.AddCommand(
        "echo x", echo, [&done] { done = true; }, [&failed] { failed = true; });
    EXPECT_FALSE(done);
    EXPECT_TRUE(failed);
    EXPECT_EQ(engine::Files::ReadAll(path), "not a save");
}

}  // namespace
