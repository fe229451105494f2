#pragma once
// What a process writes: as the system counts it (/proc/<pid>/io), the bytes
// handed to its write calls, whatever file, pipe or terminal they went to,
// and the number of those calls (an ended process can still be read until
// its parent reaps it); and a limit to the size of the files it writes, as
// a full disk stops a write part-way.

#include <csignal>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>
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

// Limits the size of the files this process writes, and of those of the
// processes it starts meanwhile, to `bytes` for the life of the object: a
// write beyond it fails with EFBIG (SIGXFSZ ignored) after writing what fits.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

}  // namespace zel::test
