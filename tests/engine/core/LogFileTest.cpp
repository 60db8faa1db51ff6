/*
 * Runs the log's file output against a temporary folder and reads the files back: the header and
 * time stamps, the start-over at a size limit and the one previous file that is kept. Folder,
 * limit and stderr switch are global settings of the log, so the fixture sets them before and puts
 * them back after each test.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zh-log-XXXXXX").string();
        // mkdtemp writes the unique suffix over the X's in place, so the string has to be writable
        // and end in them; afterwards pattern is the path of the new folder.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Log::setStderrEnabled(false);
    }
    void TearDown() override {
        Log::setFileFolder("");
        Log::setFileLimit(Log::kDefaultFileLimit);
        Log::setStderrEnabled(true);
        // With an error_code a failed removal is reported through ec instead of thrown, so
        // leftovers in the folder do not fail a test.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Lines come without their newline. A file that can't be opened gives an empty vector, not an
    // error.
    std::vector<std::string> lines(const char* name = "log.txt") const {
        std::ifstream in(folder_ / name);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    fs::path folder_;
};

// Matches a stamp such as 2024-06-01 12:00:00.123Z, one space and then any text, even none.
const std::regex kTimed(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}Z .*)");

TEST_F(LogFileTest, EachRunStartsWithAHeaderAndEveryLineHasItsTime) {
    for (int run = 1; run <= 2; ++run) {
        Log::setFileFolder(folder_.string(), "game 1.0.0, data folder /x, headless run " + std::to_string(run));
        Log::info("started ", run);
        Log::warning("odd ", run);
        Log::setFileFolder("");
    }
    // Both runs wrote to the same file, so the second has to append: its header follows the first
    // run's lines instead of replacing them.
    const auto all = lines();
    std::vector<std::size_t> headers;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(std::regex_match(all[i], kTimed)) << all[i];
        // The search text stops before the run number so that it finds both headers.
        if (all[i].find("==== game 1.0.0, data folder /x, headless run") != std::string::npos) headers.push_back(i);
    }
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0], 0u);
    EXPECT_NE(all.back().find("[warning] odd 2"), std::string::npos);
}

TEST_F(LogFileTest, PastItsLimitTheFileStartsOverKeepingThePreviousOne) {
    Log::setFileLimit(1000);
    Log::setFileFolder(folder_.string(), "header");
    // A hundred lines of at least 31 characters come to over 3000 bytes, so the limit of 1000 is
    // passed more than once and the file count below can show that older files go.
    for (int i = 0; i < 100; ++i) Log::info("line number ", i, " of a long session");
    Log::setFileFolder("");
    // The extra 100 bytes keep the check from demanding a cut at exactly 1000.
    EXPECT_LE(fs::file_size(folder_ / "log.txt"), 1100u);
    ASSERT_TRUE(fs::exists(folder_ / "log.1.txt"));
    EXPECT_NE(lines().back().find("line number 99 "), std::string::npos);
    // Nothing beyond the one previous file piles up.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++files;
    EXPECT_EQ(files, 2);
}

TEST_F(LogFileTest, AFileAlreadyPastTheLimitIsRotatedAtTheStart) {
    // The temporary stream closes at the end of the statement, so 5000 characters and a newline,
    // 5001 bytes, are on disk before the log turns to the folder. The same size must turn up in
    // log.1.txt.
    std::ofstream(folder_ / "log.txt") << std::string(5000, 'x') << '\n';
    Log::setFileLimit(1000);
    Log::setFileFolder(folder_.string(), "header");
    Log::setFileFolder("");
    EXPECT_EQ(fs::file_size(folder_ / "log.1.txt"), 5001u);
    ASSERT_FALSE(lines().empty());
    EXPECT_NE(lines().front().find("==== header"), std::string::npos);
}

} // namespace
} // namespace engine
