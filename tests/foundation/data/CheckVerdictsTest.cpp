#include "support/DataFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/data/CheckVerdicts.h"
#include "foundation/data/GameDatabase.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The fixture's assets, and a data folder of its own beside them (inside, its verdict files
// would be part of the data they judge).
class CheckVerdictsTest : public DataFixture {
public:
    void SetUp() override {
        DataFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "zh-verdicts-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        saveFolder_ = pattern;
        engine::Paths::setDataDir(saveFolder_.string());
        WriteFiles();
    }
    void TearDown() override {
        DataFixture::TearDown();
        std::error_code ec;
        fs::remove_all(saveFolder_, ec);
    }

    // The verdict of a check that counts its runs and finds one problem.
    DataProblems Check() {
        return CheckVerdicts::Remembered("test", "Data/GameDB", [this] {
            ++runs;
            return DataProblems{{"Data/GameDB/skinConfigManager.json", "skin 1", "IdChacter", "no hero"}};
        });
    }

    fs::path VerdictFile() const { return saveFolder_ / "checks" / "test.json"; }

    int runs = 0;
    fs::path saveFolder_;
};

TEST_F(CheckVerdictsTest, AnUnchangedDataVersionTakesTheRememberedProblems) {
    const DataProblems first = Check();
    const DataProblems again = Check();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].Text(), first[0].Text());
}

// Each change of the data is checked anew, even one that keeps the file's size.
struct DataChange {
    const char* name;
    void (*apply)(CheckVerdictsTest&);
};

class CheckedAgain : public CheckVerdictsTest, public ::testing::WithParamInterface<DataChange> {};

TEST_P(CheckedAgain, AfterTheChange) {
    Check();
    GetParam().apply(*this);
    Check();
    EXPECT_EQ(runs, 2);
    Check();
    EXPECT_EQ(runs, 2) << "the new verdict is remembered";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckedAgain,
    ::testing::Values(
        DataChange{"OneByteOfAFile",
                   [](CheckVerdictsTest& test) {
                       test.Table("characterConfigManager")["listCharacter"][0]["HP"] = 501;
                       test.WriteFiles();
                   }},
        DataChange{"AFileAdded", [](CheckVerdictsTest& test) { test.WriteText("Data/Levels/Level_02.json", "{}"); }},
        DataChange{"AFileRemoved", [](CheckVerdictsTest& test) { fs::remove(test.root_ / "Data/Levels/Level_01.json"); }},
        DataChange{"AnUnreadableVerdict",
                   [](CheckVerdictsTest& test) { std::ofstream(test.VerdictFile(), std::ios::trunc) << "{\"version\": 7, \"pro"; }},
        DataChange{"AVerdictOfAnotherVersion",
                   [](CheckVerdictsTest& test) {
                       std::ofstream(test.VerdictFile(), std::ios::trunc) << R"({"version": "0", "problems": []})";
                   }},
        DataChange{"AMalformedProblemList", [](CheckVerdictsTest& test) {
                       const nlohmann::json bad{{"version", CheckVerdicts::DataVersion("Data/GameDB")}, {"problems", {1}}};
                       std::ofstream(test.VerdictFile(), std::ios::trunc) << bad.dump();
                   }}),
    [](const ::testing::TestParamInfo<DataChange>& tp) { return std::string(tp.param.name); });

// The game's load names a broken file at every start, from the remembered verdict too, and a
// mended file is no longer named.
TEST_F(CheckVerdictsTest, EveryLoadNamesTheBrokenFileUntilItIsMended) {
    Table("skinConfigManager")["listSkin"][0]["IdChacter"] = 9;
    WriteFiles();
    for (int start = 0; start < 2; ++start) {
        engine::LogCapture log;
        GameDatabase::Load("Data/GameDB");
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "IdChacter: no hero with ID 9")) << "start " << start;
    }
    Table("skinConfigManager")["listSkin"][0]["IdChacter"] = 1;
    WriteFiles();
    engine::LogCapture log;
    GameDatabase::Load("Data/GameDB");
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "no hero with ID"));
}

} // namespace
