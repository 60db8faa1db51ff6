/*
 * Gives service tests a private data folder, plain file access and a bounded wait. TempDataDir
 * changes process-wide paths and reachability, so when two are alive the one built last decides
 * the data path.
 */
#pragma once

#include "engine/core/Paths.h"
#include "engine/services/Network.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

namespace services_test {

// A fresh data folder for one test, removed afterwards; reachability back to its default.
class TempDataDir {
public:
    TempDataDir() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "zh-services-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        engine::Paths::setDataDir(path_.string());
        engine::services::Network::setInternetReachable(true);
    }
    ~TempDataDir() {
        engine::Paths::reset();
        engine::services::Network::setInternetReachable(true);
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder twice.
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text can be read back at
    // once.
    std::ofstream(path, std::ios::trunc) << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits for a worker-thread completion; the bound only keeps a broken build from hanging.
template <typename T>
bool arrives(std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

} // namespace services_test
