#include "core/TestStop.h"

#include <csignal>
#include <cstdlib>

namespace zel {

namespace {

int signalNamed(std::string_view name) {
    const struct {
        std::string_view name;
        int signal;
    } known[] = {{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}, {"KILL", SIGKILL}};
    for (const auto& k : known)
        if (k.name == name)
            return k.signal;
    return 0;
}

// The stop the variable asks for, read once: the run's environment does not
// change under it, and a save looks it up without a cost.
struct Stop {
    std::string point, file;
    int signal = 0;
};

Stop stopAsked() {
    const char* value = std::getenv("ZEL_TEST_STOP");
    if (!value)
        return {};
    const std::string_view stop = value;
    const size_t first = stop.find(':'), last = stop.rfind(':');
    if (first == std::string_view::npos || first == last)
        return {};
    return {std::string(stop.substr(0, first)),
            std::string(stop.substr(first + 1, last - first - 1)),
            signalNamed(stop.substr(last + 1))};
}

}  // namespace

void testStop(std::string_view point, const std::string& path) {
    static const Stop stop = stopAsked();
    if (stop.signal == 0 || stop.point != point)
        return;
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string::npos
                                      ? std::string_view(path)
                                      : std::string_view(path).substr(slash + 1);
    if (name == stop.file)
        std::raise(stop.signal);
}

}  // namespace zel
