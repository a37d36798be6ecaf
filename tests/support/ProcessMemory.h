#pragma once
#include <fstream>
#include <optional>
#include <string>

#include <sys/types.h>

namespace testing_support {

// What a running process holds in memory, as the kernel tells it.
class ProcessMemory {
public:
    // VmRSS of /proc/<pid>/status in kilobytes; none once the process is gone.
    static std::optional<long> ResidentKilobytes(pid_t pid) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0) {
                return std::stol(line.substr(6));
            }
        }
        return std::nullopt;
    }
};

}  // namespace testing_support
