#pragma once
// The process's resident memory in KiB, as /proc tells it; -1 where it does not. For the
// stress entries and the benchmarks that follow memory over many uses.
#include <fstream>
#include <string>

inline long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}
