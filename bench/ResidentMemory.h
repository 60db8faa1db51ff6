#pragma once

#include <malloc.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace bench {

// Where the resident memory is, in MiB. Anonymous: every heap, the game's and the GL driver's
// (textures, compiled shaders); file-backed: code and data of the executable and its libraries;
// shared: the window's image shared with the X server. `glDriverLibraries` is the part of the
// whole that the software GL driver's own libraries (Mesa, LLVM) hold, pages of their files and
// their relocated data: a GPU's driver is far smaller. `mallocInUse` and `mallocFree` are what
// the C library's allocator has handed out and holds unused, over all its arenas.
struct ResidentSplit {
    double total = 0.0;
    double anonymous = 0.0;
    double file = 0.0;
    double shared = 0.0;
    double glDriverLibraries = 0.0;
    double mallocInUse = 0.0;
    double mallocFree = 0.0;
};

// The figures of the process's own status only (no driver or allocator share), zero where
// there is none.
inline ResidentSplit residentStatus() {
    ResidentSplit split;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string key;
        double kib = 0.0;
        fields >> key >> kib;
        if (key == "VmRSS:") split.total = kib / 1024.0;
        if (key == "RssAnon:") split.anonymous = kib / 1024.0;
        if (key == "RssFile:") split.file = kib / 1024.0;
        if (key == "RssShmem:") split.shared = kib / 1024.0;
    }
    return split;
}

// The process's resident memory in MiB.
inline double residentMiB() { return residentStatus().total; }

// Every figure: the status's, the driver libraries' pages from the memory map, the allocator's.
inline ResidentSplit residentSplit() {
    ResidentSplit split = residentStatus();
    static const std::regex driver("libLLVM|/dri/|libgallium|libGLX_mesa|libglapi");
    std::ifstream smaps("/proc/self/smaps");
    bool inDriver = false;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's line starts with its address in lower-case hex, its fields with a capital.
        const auto first = static_cast<unsigned char>(line.empty() ? ' ' : line[0]);
        const bool mappingLine = std::isdigit(first) || (first >= 'a' && first <= 'f');
        if (mappingLine) {
            inDriver = std::regex_search(line, driver);
        } else if (inDriver && line.rfind("Rss:", 0) == 0) {
            split.glDriverLibraries += std::stod(line.substr(4)) / 1024.0;
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    split.mallocInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    split.mallocFree = static_cast<double>(heap.fordblks) / (1024.0 * 1024.0);
    return split;
}

} // namespace bench
