/*
 * Checks reading text and JSON files from disk, above all what a caller gets when the file is bad.
 * Each test has its own temporary folder, writes or creates the entries it needs, and compares the
 * returned problem with the lines held by a LogCapture. The main test is a table of faults that go
 * through the same call with the same expectations.
 */
#include "engine/core/TextFile.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace engine {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zh-textfile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Only valid now, as mkdtemp has just put the final folder name into the buffer.
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Returns the full path so that a file can be created right inside a table entry or a call.
    std::string write(const std::string& name, const std::string& content) {
        const fs::path path = root_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    fs::path root_;
};

using Problem = TextFile::Problem;

// Every way a file can be wrong ends in an empty result and one error line naming the file
// and the reason; none throws.
TEST_F(TextFileTest, EveryFaultIsOneLineAndAnEmptyResult) {
    fs::create_directories(root_ / "folder.json");
    // Opening a pipe that has no writer normally blocks, so a reader that opened it before
    // checking its kind would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((root_ / "pipe.json").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        Problem problem;
        const char* reason;
    };
    // The large file is valid JSON of 2002 bytes, so only its size is wrong. C0 AF spells a slash
    // in two bytes where one is required, ED A0 80 encodes the surrogate D800, and E2 82 is a
    // three-byte sequence without its last byte. An empty file counts as malformed, not as
    // missing.
    const Case cases[] = {
        {"missing", (root_ / "none.json").string(), Problem::Missing, "missing"},
        {"folder", (root_ / "folder.json").string(), Problem::NotAFile, "folder"},
        {"pipe", (root_ / "pipe.json").string(), Problem::NotAFile, "not a regular file"},
        {"too large", write("large.json", std::string(2000, ' ') + "{}"), Problem::TooLarge, "too large"},
        {"not UTF-8", write("latin1.json", "{\"name\": \"caf\xE9\"}"), Problem::NotUtf8, "not UTF-8"},
        {"overlong UTF-8", write("overlong.json", "{\"a\": \"\xC0\xAF\"}"), Problem::NotUtf8, "not UTF-8"},
        {"surrogate", write("surrogate.json", "{\"a\": \"\xED\xA0\x80\"}"), Problem::NotUtf8, "not UTF-8"},
        {"cut sequence", write("cut.json", "{\"a\": \"\xE2\x82"), Problem::NotUtf8, "not UTF-8"},
        {"malformed", write("broken.json", "{\n  \"a\": 1,\n  oops\n}"), Problem::Malformed, "line 3"},
        {"empty", write("empty.json", ""), Problem::Malformed, "malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        TextFile::Json result;
        // The limit of 1000 bytes applies to each case, and the other files are far below it. The
        // result is declared outside the macro so that it can be examined afterwards.
        EXPECT_NO_THROW(result = TextFile::readJson(c.path, "test table", {.maxBytes = 1000}));
        EXPECT_FALSE(result.json);
        EXPECT_EQ(result.problem, c.problem);
        ASSERT_EQ(log.count(LogLevel::Error), 1);
        const std::string line = log.lines().back().text;
        EXPECT_NE(line.find("test table"), std::string::npos) << line;
        EXPECT_NE(line.find(c.path), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
}

TEST_F(TextFileTest, AMissingOptionalFileIsQuiet) {
    LogCapture log;
    const auto result = TextFile::readJson((root_ / "services.json").string(), "settings", {.missingIsNormal = true});
    EXPECT_EQ(result.problem, Problem::Missing);
    // Looks at lines of every level, so a warning would fail here too. The caller can still learn
    // of the absence from the problem value.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextFileTest, ReadsTextExactlyAndJsonWhole) {
    // Contains a three-byte and a four-byte character as well as a carriage return, so valid
    // sequences longer than two bytes must pass and line ends must stay as they are.
    const std::string text = "line one\r\nline two\n\ttabbed \xE2\x82\xAC \xF0\x9F\x98\x80";
    EXPECT_EQ(TextFile::read(write("notes.txt", text), "notes"), text);
    // In the raw string the escape is six plain characters for the JSON parser to decode; in the
    // expected value the compiler has already turned it into the character.
    EXPECT_EQ(TextFile::readJson(write("table.json", R"({"a": [1, "\u00e9"]})"), "table"),
              nlohmann::json({{"a", {1, "\u00e9"}}}));
}

TEST_F(TextFileTest, AnUnreadableFileSaysWhy) {
    // Root is not held back by permission bits, so the fault cannot be produced under that
    // account.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const std::string path = write("locked.json", "{}");
    // Deleting a file depends on the permissions of its folder, so the teardown can still remove
    // this one.
    fs::permissions(path, fs::perms::none);
    LogCapture log;
    // The empty options select the form of the call whose result carries a problem value.
    const auto result = TextFile::readJson(path, "locked", {});
    EXPECT_EQ(result.problem, Problem::Unreadable);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Permission denied"));
}

} // namespace
} // namespace engine
