/*
 * Checks how Resources finds, reads and refuses assets, using real files in a temporary folder
 * instead of the project's own. The fixture creates a fresh folder for each test and points Paths
 * at it before the body runs, then resets Paths and deletes the folder. Tests write the files they
 * need, call Resources with relative paths, and read a LogCapture to see how many error lines came
 * out and what they named. The capture has to be alive before the call under test.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zh-assets-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the buffer it is given, so it needs the
        // mutable string, and root_ can only be taken from it afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Paths::setAssetsDir(root_.string());
    }

    void TearDown() override {
        Paths::reset();
        // With an error_code, remove_all reports failure through ec instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Missing parent folders are created first, since opening a stream does not create them.
    // Binary mode writes the bytes unchanged, which the carriage return test depends on.
    void write(const std::string& relPath, const std::string& content) {
        const fs::path path = root_ / relPath;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the test loads it.
        std::ofstream(path, std::ios::binary) << content;
    }

    fs::path root_;
};

TEST_F(ResourcesTest, LoadsTextExactly) {
    const std::string content = "line one\r\nline two\n\ttabbed";
    write("Texts/Credits.txt", content);
    EXPECT_EQ(Resources::loadText("Texts/Credits.txt"), content);
}

TEST_F(ResourcesTest, LoadsJsonWithOrWithoutTheExtension) {
    write("Data/GameDB.json", R"({"heroes": 3})");
    // Both Exact and Exact.json exist with different contents, so the case below shows that a file
    // with the exact name wins over the one with the extension added.
    write("Data/Exact", R"({"file": "exact"})");
    write("Data/Exact.json", R"({"file": "with extension"})");
    write("Data/Table.json", R"({"file": "table"})");
    fs::create_directories(root_ / "Data/Table");
    struct Case {
        const char* path;
        nlohmann::json expected;
    };
    const Case cases[] = {
        {"Data/GameDB", {{"heroes", 3}}},
        {"Data/GameDB.json", {{"heroes", 3}}},
        {"./Data/GameDB", {{"heroes", 3}}},
        {"Data/Exact", {{"file", "exact"}}},
        // A folder of the same name is not the asset.
        {"Data/Table", {{"file", "table"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(Resources::loadJson(c.path), c.expected);
        // Trying a name first without and then with the extension must stay silent when one of
        // them is found.
        EXPECT_EQ(log.count(LogLevel::Error), 0);
    }
}

TEST_F(ResourcesTest, MissingAssetsAreLoggedByPath) {
    LogCapture log;
    EXPECT_FALSE(Resources::loadText("Texts/Missing.txt"));
    EXPECT_FALSE(Resources::loadJson("Data/Missing"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "not found: Texts/Missing.txt"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "not found: Data/Missing"));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

TEST_F(ResourcesTest, MalformedJsonIsLoggedWithPathAndPosition) {
    write("Data/Broken.json", "{\n  \"a\": 1,\n  oops\n}");
    LogCapture log;
    EXPECT_FALSE(Resources::loadJson("Data/Broken"));
    ASSERT_EQ(log.count(LogLevel::Error), 1);
    const std::string line = log.lines().back().text;
    // The request left out the extension, yet the message has to name the file that was actually
    // opened.
    EXPECT_NE(line.find("Data/Broken.json"), std::string::npos) << line;
    EXPECT_NE(line.find("line 3"), std::string::npos) << line;
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheAssetsFolder) {
    write("secret.json", "{}");
    write("Data/GameDB.json", "{}");
    // "Data/.." would resolve to the assets folder itself and is still refused. The last entry
    // passes its length, 9 + 1 + 7 = 17, because a string built from the bare literal would end at
    // the NUL.
    const std::string refused[] = {
        "",
        "/etc/passwd",
        "..",
        "../secret.json",
        "Data/../../secret.json",
        "Data/..",
        "Data\\GameDB.json",
        std::string("Data/Game\0DB.json", 17),
    };
    // The five calls return different types, so each is reduced to a bool. For loadJsonDir and
    // fullPath, an empty result is what counts as failure.
    struct Call {
        const char* name;
        std::function<bool(const std::string&)> succeeds;
    };
    const Call calls[] = {
        {"loadText", [](const std::string& p) { return Resources::loadText(p).has_value(); }},
        {"loadJson", [](const std::string& p) { return Resources::loadJson(p).has_value(); }},
        {"loadJsonDir", [](const std::string& p) { return !Resources::loadJsonDir(p).empty(); }},
        {"exists", [](const std::string& p) { return Resources::exists(p); }},
        {"fullPath", [](const std::string& p) { return !Resources::fullPath(p).empty(); }},
    };
    // Eight paths against five calls give 40 combinations, each with its own capture so that one
    // error line can be demanded from each.
    for (const auto& path : refused) {
        std::string shown;
        // A NUL is spelled as a backslash and a zero, because that is the form the log line is
        // expected to show it in.
        for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        for (const auto& call : calls) {
            SCOPED_TRACE(::testing::Message() << call.name << "(\"" << shown << "\")");
            LogCapture log;
            EXPECT_FALSE(call.succeeds(path));
            ASSERT_EQ(log.count(LogLevel::Error), 1);
            EXPECT_TRUE(log.contains(LogLevel::Error, "refused"));
            EXPECT_TRUE(log.contains(LogLevel::Error, "\"" + shown + "\""));
        }
    }
}

// Two dots are refused only as a whole path component. Here they begin a file name and sit in the
// middle of a folder name.
TEST_F(ResourcesTest, NamesThatMerelyContainDotsAreFine) {
    write("Data/..notes.txt", "dots");
    write("Data/v1..2/Table.json", "[1]");
    EXPECT_EQ(Resources::loadText("Data/..notes.txt"), "dots");
    EXPECT_EQ(Resources::loadJson("Data/v1..2/Table"), nlohmann::json::array({1}));
}

// A miss is a normal answer for exists and logs nothing, unlike a refused path, which logs an
// error even here.
TEST_F(ResourcesTest, ExistsForFilesAndFoldersWithoutLoggingMisses) {
    write("Data/GameDB.json", "{}");
    LogCapture log;
    EXPECT_TRUE(Resources::exists("Data/GameDB.json"));
    EXPECT_TRUE(Resources::exists("Data"));
    EXPECT_FALSE(Resources::exists("Data/Nothing.json"));
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, FullPathIsUnderTheAssetsFolder) {
    // Nothing was written at this path, so fullPath has to work for files that do not exist yet.
    // The next check adds that "./" and doubled slashes are folded away.
    EXPECT_EQ(Resources::fullPath("Data/Later.json"), (root_ / "Data/Later.json").string());
    EXPECT_EQ(Resources::fullPath("./Data//Later.json"), (root_ / "Data/Later.json").string());
}

TEST_F(ResourcesTest, LoadsAFolderOfRecordsInNameOrderSkippingBadOnes) {
    // Hero02 is written before Hero01, so the expected order cannot come from creation order.
    write("Data/Heroes/Hero02.json", R"({"id": 2})");
    write("Data/Heroes/Hero01.json", R"({"id": 1})");
    write("Data/Heroes/Hero03.json", R"({"id": )");
    write("Data/Heroes/Readme.txt", "not a record");
    write("Data/Heroes/Nested/Hero09.json", R"({"id": 9})");
    LogCapture log;
    const auto records = Resources::loadJsonDir("Data/Heroes");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "Hero01");
    EXPECT_EQ(records[0].data["id"], 1);
    EXPECT_EQ(records[1].name, "Hero02");
    EXPECT_EQ(records[1].data["id"], 2);
    // Only the broken Hero03 is an error. The text file and the nested folder are passed over
    // without a message.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Data/Heroes/Hero03.json"));
}

TEST_F(ResourcesTest, MissingFolderIsLogged) {
    LogCapture log;
    // The empty result looks the same as that of a folder without records, so the log line is what
    // tells the two apart.
    EXPECT_TRUE(Resources::loadJsonDir("Data/Nowhere").empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "Data/Nowhere"));
}

} // namespace
} // namespace engine
