#pragma once
// What every fuzz target shares: a scratch folder of its own for the files a
// reader and a writer need, the headless platform (its record cleared at each
// input), and a check that stops the run loudly when a property fails.

#include "core/Files.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zel::fuzz {

// The folder of this process, with a final "/", removed when it ends. It is
// made in memory when the system offers it (/dev/shm): every save flushes
// its file to disk, which would make each input cost milliseconds.
inline const std::string& scratchFolder() {
    static char path[64];
    static const std::string folder = [] {
        std::snprintf(path, sizeof path, "%s/zel-fuzz-XXXXXX",
                      ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        if (!::mkdtemp(path))
            std::abort();
        return std::string(path) + "/";
    }();
    static const bool removed = [] {
        return std::atexit([] {
            std::string command = std::string("rm -rf '") + path + "'";
            if (std::system(command.c_str()) != 0)
                std::fputs("zel-fuzz: the scratch folder could not be removed\n", stderr);
        }) == 0;
    }();
    (void)removed;
    return folder;
}

// The headless platform, installed once; it records every box, so the
// record is emptied for each input.
inline HeadlessPlatform& headless() {
    static HeadlessPlatform platform;
    static ScopedPlatform installed(platform);
    platform.messages.clear();
    platform.scriptedAnswers.clear();
    return platform;
}

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::string fileText(const std::string& path) {
    std::vector<uint8_t> bytes = readAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A property of the readers that does not hold: the input is a finding.
[[noreturn]] inline void failed(const char* property, std::string_view detail = {}) {
    std::fprintf(stderr, "zel-fuzz: %s\n%.*s\n", property, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

}  // namespace zel::fuzz
