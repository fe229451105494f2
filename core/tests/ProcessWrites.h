#pragma once
// What a process has written, as the system counts it (/proc/<pid>/io): the
// bytes handed to its write calls, whatever file, pipe or terminal they went
// to, and the number of those calls. An ended process can still be read
// until its parent reaps it.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <sys/types.h>

namespace zel::test {

struct Writes {
    uint64_t bytes = 0;
    uint64_t calls = 0;
};

// The writes of the process `pid` so far, of this process for 0; none where
// the system keeps no such count.
inline std::optional<Writes> writesOf(pid_t pid = 0) {
    std::ifstream io("/proc/" + (pid == 0 ? std::string("self") : std::to_string(pid)) + "/io");
    Writes writes;
    int found = 0;
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "wchar:") {
            writes.bytes = value;
            ++found;
        } else if (key == "syscw:") {
            writes.calls = value;
            ++found;
        }
    }
    return found == 2 ? std::optional<Writes>(writes) : std::nullopt;
}

}  // namespace zel::test
