/*
 * Names each scratch folder by process id plus a counter shared within the process, so that test
 * programs running side by side, or several folders in one test, do not meet.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace engine::test {

// A fresh folder under the system's temp folder, removed with everything in it on destruction.
class TempFolder final {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("zh-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A leftover from an earlier process with the same id would otherwise show up as content.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken away write access, which would stop the removal; the error codes
        // keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace engine::test
