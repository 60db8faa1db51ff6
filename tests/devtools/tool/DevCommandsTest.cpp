/*
 * Runs the developer commands the way the command line would and checks their exit status, their
 * output and the files they leave. A test passes a command function, a subject and options to Run,
 * then reads the captured streams and the level files in the temporary copy. Commands that can
 * write are tried both with and without permission to do so, and a refusal must leave the files as
 * they were.
 */
#include "devtools/tool/DevCommands.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tool run over a copy of the shipped levels and tables, so that nothing it writes can
// reach the game's files.
class DevTool : public ::testing::Test {
protected:
    void SetUp() override {
        assets = fs::temp_directory_path() / ("zh-devtool-" + std::to_string(::getpid()));
        // Clears what a stopped run with the same process id may have left, so each test starts
        // from fresh copies.
        fs::remove_all(assets);
        // The copy below makes the last directory itself but not its parent, so Data has to exist
        // first.
        fs::create_directories(assets / "Data");
        for (const char* dir : {"Data/Levels", "Data/GameDB"}) {
            fs::copy(fs::path(ZH_SOURCE_ASSETS_DIR) / dir, assets / dir, fs::copy_options::recursive);
        }
    }
    void TearDown() override {
        // Drops any assets directory that a command has set, as the copy it points to is about to
        // go.
        engine::Paths::reset();
        fs::remove_all(assets);
    }

    using Command = int (*)(const devtools::DevRequest&, std::ostream&, std::ostream&);
    // Parses the options and calls the command. The options are raw pointers, so strings built in
    // a test must be kept in a named variable until this returns.
    int Run(Command command, std::string subject, std::vector<const char*> options) {
        // As in argv, the first slot is the program's name and the options follow it.
        options.insert(options.begin(), "command");
        devtools::DevRequest request;
        request.subject = std::move(subject);
        request.options = engine::CommandLine(static_cast<int>(options.size()), options.data(), devtools::DevOptions());
        EXPECT_TRUE(request.options.ok()) << request.options.error();
        request.assets = assets;
        // Emptied before each call, so that a test sees only the output of its last command.
        out.str("");
        err.str("");
        return command(request, out, err);
    }
    // Returns the file's whole text, so that comparing two results also catches changes in
    // spacing.
    std::string Level(const char* file) const {
        std::ifstream in(assets / "Data/Levels" / file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path WriteTable(const std::string& json) const {
        const fs::path path = assets / "normal.json";
        // The stream is a temporary and closes at the end of this statement, so the table is
        // complete on disk before a command reads it. A second call in the same test replaces the
        // first table.
        std::ofstream(path) << json;
        return path;
    }

    fs::path assets;
    std::ostringstream out, err;
};

TEST_F(DevTool, LayoutListsTheWavesAndEnemies) {
    EXPECT_EQ(Run(devtools::RunLayout, "1", {}), 0) << err.str();
    EXPECT_NE(out.str().find("Level 1 (Level_01.json): 2 waves"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Wave2 at (20, 0)"), std::string::npos) << out.str();
}

TEST_F(DevTool, LayoutEditsAreWrittenOnlyWhereOutNames) {
    const std::string before = Level("Level_02.json");
    // An edit without --out is refused with status 2, and the message names the option that is
    // needed.
    EXPECT_EQ(Run(devtools::RunLayout, "2", {"--new-wave"}), 2);
    EXPECT_NE(err.str().find("--out"), std::string::npos);
    const std::string out1 = (assets / "edited.json").string();
    EXPECT_EQ(Run(devtools::RunLayout, "2", {"--add-enemy", "5", "--wave", "1", "--delay", "2.5", "--x", "-3",
                                             "--out", out1.c_str()}),
              0)
        << err.str();
    EXPECT_EQ(Level("Level_02.json"), before) << "the shipped level stays";
    // The subject may be a path as well as a level number, which lets the test list the file it
    // has just written.
    EXPECT_EQ(Run(devtools::RunLayout, out1, {}), 0) << err.str();
    // Neither the enemy's level nor its y was given, so they come out as 1 and 0.
    EXPECT_NE(out.str().find("(id 5, level 1) at (-3, 0), delay 2.5 s"), std::string::npos) << out.str();
}

TEST_F(DevTool, LayoutRefusesBadEdits) {
    const std::string target = (assets / "x.json").string();
    // Kept as a named string, because the cases below hold pointers into it.
    const struct {
        std::vector<const char*> options;
        const char* message;
    } cases[] = {
        {{"--add-enemy", "5", "--wave", "9", "--out", target.c_str()}, "--wave needs a wave from 1 to"},
        {{"--add-enemy", "999", "--wave", "1", "--out", target.c_str()}, "no enemy with id 999"},
        {{"--set-enemy", "40", "--wave", "1", "--out", target.c_str()}, "--set-enemy needs an enemy from 1 to"},
        {{"--add-enemy", "5", "--wave", "1", "--delay", "soon", "--out", target.c_str()}, "--delay needs a number"},
    };
    // Waves and enemies are counted from 1, and level 1 has two waves, so wave 9 is out of range.
    // All four edits name an output file, so its absence shows that the refusal came before any
    // writing.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(devtools::RunLayout, "1", c.options), 2) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(target));
    }
    // A level file that can't be read gives status 1, unlike the refused edits above, which give
    // 2.
    EXPECT_EQ(Run(devtools::RunLayout, "77", {}), 1);
    EXPECT_NE(err.str().find("Level_77.json: cannot be read"), std::string::npos) << err.str();
}

TEST_F(DevTool, DifficultFindsTheShippedFiguresInPlace) {
    // Even with --write, a level that already holds the right figures isn't written again.
    EXPECT_EQ(Run(devtools::RunDifficult, "", {"--write"}), 0) << err.str();
    EXPECT_NE(out.str().find("every level already holds these figures"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("wrote"), std::string::npos);
}

TEST_F(DevTool, DifficultListsAndWritesOnlyWhenAsked) {
    const fs::path file = assets / "Data/Levels/Level_07.json";
    std::string text = Level("Level_07.json");
    const auto at = text.find("\"coinReward\": 1300");
    ASSERT_NE(at, std::string::npos);
    // The 18 characters are the length of the text searched for, from the opening quote to the
    // last digit of 1300. The first match is replaced, which is the NORMAL entry, as the output
    // below confirms.
    text.replace(at, 18, "\"coinReward\": 5");
    std::ofstream(file) << text;
    EXPECT_EQ(Run(devtools::RunDifficult, "", {}), 0) << err.str();
    EXPECT_NE(out.str().find("Level_07.json NORMAL coinReward 5 -> 1300"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 level files would change"), std::string::npos) << out.str();
    // Without --write the command only lists the change, so the altered text is still there.
    EXPECT_EQ(Level("Level_07.json"), text);
    EXPECT_EQ(Run(devtools::RunDifficult, "", {"--write"}), 0) << err.str();
    EXPECT_NE(Level("Level_07.json").find("\"coinReward\": 1300"), std::string::npos);
    EXPECT_NE(out.str().find("wrote"), std::string::npos);
}

TEST_F(DevTool, StoneFillsTheChosenDifficultyOfTheChosenLevels) {
    const std::string before = Level("Level_02.json");
    const fs::path table = WriteTable(R"({"listNormal": [
        {"Level": 1, "Stone_Reward": 3, "PercentCommon1": 1, "StoneCollect": 7, "PercentCommon2": 1},
        {"Level": 2, "Stone_Reward": 10, "PercentCommon1": 1, "StoneCollect": 10, "PercentCommon2": 1}]})");
    // The range 1-2 picks as many levels as the table has rows. Without it the two rows would be
    // set against all 40 levels and refused.
    EXPECT_EQ(Run(devtools::RunStone, "", {"--table", table.c_str(), "--difficult", "HARD", "--levels", "1-2", "--write"}), 0)
        << err.str();
    EXPECT_NE(out.str().find("Level_01.json HARD stoneDropConfig"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("-> (5, 8) stones of (5, 6) kinds"), std::string::npos) << out.str();
    const std::string written = Level("Level_01.json");
    // Pins the line break and the indent as well as the numbers, so the written text keeps the
    // layout of the file.
    EXPECT_NE(written.find("\"rangeStone\": [5, 8],\n        \"rangeTypeStone\": [5, 6]"), std::string::npos) << written;
    EXPECT_NE(Level("Level_02.json"), before);
    EXPECT_EQ(out.str().find("Level_03.json"), std::string::npos);
}

TEST_F(DevTool, StoneRefusesAndWritesNothing) {
    const std::string before = Level("Level_01.json");
    const fs::path oneRow = WriteTable(R"({"listNormal": [{"Level": 1, "StoneCollect": 7}]})");
    const std::string table = oneRow.string();
    const struct {
        std::vector<const char*> options;
        int status;
        const char* message;
    } cases[] = {
        {{"--table", table.c_str(), "--difficult", "HARD", "--write"}, 1, "1 rows for 40 levels"},
        {{"--table", table.c_str(), "--write"}, 2, "needs --table FILE and --difficult"},
        {{"--table", table.c_str(), "--difficult", "MEDIUM", "--write"}, 2, "got 'MEDIUM'"},
        {{"--table", table.c_str(), "--difficult", "HARD", "--levels", "3-1", "--write"}, 2, "A <= B"},
    };
    // One row for 40 levels is a fault in the data and gives 1. The other three are faults in the
    // options and give 2: no difficulty, an unknown one, and a range that runs backwards. All of
    // them ask for --write, so an unchanged level shows that nothing was written before the
    // refusal.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(devtools::RunStone, "", c.options), c.status) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(Level("Level_01.json"), before);
    }
    // One row for one level is the right count here, so only the text in place of a number can
    // cause the refusal.
    const fs::path bad = WriteTable(R"({"listNormal": [{"Level": 1, "StoneCollect": "many"}]})");
    EXPECT_EQ(Run(devtools::RunStone, "", {"--table", bad.c_str(), "--difficult", "HARD", "--levels", "1-1", "--write"}), 1);
    EXPECT_NE(err.str().find("mend the stone table first"), std::string::npos) << err.str();
    EXPECT_EQ(Level("Level_01.json"), before);
}

TEST_F(DevTool, ChestDrawsAndNamesItsFaults) {
    EXPECT_EQ(Run(devtools::RunChest, "3", {"--old", "--seed", "4", "--times", "2"}), 0) << err.str();
    EXPECT_NE(out.str().find("Super Chest (id 3), seed 4"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("draw 2:"), std::string::npos) << out.str();
    // An id that no chest has gives 1, while leaving the id out altogether gives 2.
    EXPECT_EQ(Run(devtools::RunChest, "42", {}), 1);
    EXPECT_NE(err.str().find("no chest with id 42"), std::string::npos);
    EXPECT_EQ(Run(devtools::RunChest, "", {}), 2);
}

TEST_F(DevTool, SceneNamesTheScenesItKnows) {
    // The message for an unknown scene lists the known ones, so finding one of their names is
    // enough.
    EXPECT_EQ(Run(devtools::RunScene, "TestNothing", {"--headless"}), 2);
    EXPECT_NE(err.str().find("TestMoveCharacter"), std::string::npos) << err.str();
    // The frame limit makes the scene end by itself, so that the test gets its status back.
    EXPECT_EQ(Run(devtools::RunScene, "TestMoveCharacter", {"--headless", "--frames", "5"}), 0) << err.str();
}

} // namespace
