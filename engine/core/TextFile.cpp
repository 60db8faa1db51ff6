/*
 * Loads a file as a string or a JSON value through a chain of checks: status on disk, reported
 * size, bytes read, then, for JSON, encoding and syntax. The first check that fails ends the call
 * with an empty optional and, where the return type carries one, a Problem code. The file and
 * in-memory JSON paths meet in parseChecked, so both apply the same rules. No state is kept
 * between calls.
 */
#include "engine/core/TextFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace engine {
namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Where the first byte that breaks UTF-8 sits, or npos. Overlong forms, surrogates and code
// points past U+10FFFF are faults, as JSON parsers and SQLite expect.
std::size_t firstBadUtf8(std::string_view text) {
    // Where char is signed, bytes from 0x80 up would be negative and miss the range tests below.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // These bounds apply to the second byte only; later bytes take the full 0x80 to 0xBF. Four
        // lead bytes narrow them: E0 80 80 fails because 80 is below A0 (overlong), and ED A0 80
        // fails because A0 is above 9F (a surrogate).
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Starts at C2 because C0 and C1 could only begin overlong two-byte forms.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text is reported at its lead byte. This test must
        // come before the reads of bytes[i + 1] and beyond.
        if (i + length > n) return i;
        if (bytes[i + 1] < low || bytes[i + 1] > high) return i;
        for (std::size_t k = 2; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

TextFile::Text fail(TextFile::Problem problem, LogLevel level, std::string_view what, const std::string& path,
                    const std::string& reason) {
    Log::write(level, Log::concat(what, ": ", path, " ", reason));
    return {std::nullopt, problem};
}

// Writes problem only on failure, so the caller sets it to None first. The encoding is tested
// before parsing, so bad bytes are reported as NotUtf8 and not as Malformed.
std::optional<nlohmann::json> parseChecked(std::string_view text, std::string_view what, const std::string& where,
                                           TextFile::Problem& problem) {
    if (const std::size_t bad = firstBadUtf8(text); bad != std::string_view::npos) {
        Log::error(what, ": ", where, " is not UTF-8 text (byte ", bad, ")");
        problem = TextFile::Problem::NotUtf8;
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The parser's message gives the line and column of the fault.
        Log::error(what, ": ", where, " is malformed JSON: ", e.what());
        problem = TextFile::Problem::Malformed;
        return std::nullopt;
    }
}

} // namespace

bool TextFile::isUtf8(std::string_view text) { return firstBadUtf8(text) == std::string_view::npos; }

TextFile::Text TextFile::read(const std::string& path, std::string_view what, const Options& options) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A status query that fails with file_type::none also counts as not existing and ends as
    // Missing.
    if (!fs::exists(status)) {
        if (options.missingIsNormal) return {std::nullopt, Problem::Missing};
        return fail(Problem::Missing, LogLevel::Error, what, path, "is missing");
    }
    if (!fs::is_regular_file(status)) {
        const char* kind = fs::is_directory(status) ? "is a folder" : "is not a regular file";
        return fail(Problem::NotAFile, LogLevel::Error, what, path, std::string(kind) + ", not a file; ignoring it");
    }
    // If the size cannot be had, the call goes on, and the read loop enforces the limit.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > options.maxBytes) {
        return fail(Problem::TooLarge, LogLevel::Error, what, path,
                    "is too large (" + std::to_string(size) + " bytes, at most " + std::to_string(options.maxBytes) +
                        "); ignoring it");
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return fail(Problem::Unreadable, LogLevel::Error, what, path, std::string("cannot be read: ") + std::strerror(errno));
    std::string text;
    char buffer[1 << 14];
    // The size may change while reading (a file still being written): the limit holds on what is read.
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get())) {
        // Tested before appending, so text never grows past maxBytes. With a limit of 10, a file
        // of 10 bytes passes and one of 11 is refused.
        if (text.size() + got > options.maxBytes) {
            return fail(Problem::TooLarge, LogLevel::Error, what, path,
                        "is too large (more than " + std::to_string(options.maxBytes) + " bytes); ignoring it");
        }
        text.append(buffer, got);
    }
    // fread returns 0 both at the end of the file and on an error; without this test a partly read
    // file would pass as complete.
    if (std::ferror(file.get())) {
        return fail(Problem::Unreadable, LogLevel::Error, what, path, std::string("cannot be read: ") + std::strerror(errno));
    }
    return {std::move(text), Problem::None};
}

TextFile::Json TextFile::readJson(const std::string& path, std::string_view what, const Options& options) {
    Text text = read(path, what, options);
    // read has already logged the reason where one is due, so only the code is passed on.
    if (!text.text) return {std::nullopt, text.problem};
    Problem problem = Problem::None;
    auto json = parseChecked(*text.text, what, path, problem);
    return {std::move(json), problem};
}

std::optional<nlohmann::json> TextFile::parseJson(std::string_view text, std::string_view what) {
    Problem problem = Problem::None;
    return parseChecked(text, what, "the text", problem);
}

} // namespace engine
