#pragma once

#include <fstream>
#include <string>

namespace bench {

// The process's resident memory in MiB, from its own status (0 where there is none).
inline double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0.0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0.0;
}

} // namespace bench
