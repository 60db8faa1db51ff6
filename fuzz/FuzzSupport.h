#pragma once

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A scratch folder of this process for the files a target feeds the game, used as both the
// data and the assets folder; quiet logs, since every input logs its faults.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        engine::Log::setStderrEnabled(false);
        auto path = std::filesystem::temp_directory_path() / ("zh-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        engine::Paths::setDataDir(path.string());
        engine::Paths::setAssetsDir(path.string());
        return path;
    }();
    return folder;
}

inline void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

} // namespace fuzz
