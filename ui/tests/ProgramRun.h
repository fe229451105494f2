#pragma once
// Runs the built program as a process in a home folder of the test's own:
// HOME, XDG_DATA_HOME (home/data) and ZEL_INSTALL_DIR point into it, the
// standard input is empty and the standard error stream goes to
// home/stderr.txt.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace zel::test {

// The exit status of zel run with the arguments (each quoted), -1 when it did
// not exit by itself.
inline int lancerZel(const std::filesystem::path& home, const std::string& installation,
                     const std::vector<std::string>& arguments) {
    std::string command = "env HOME='" + home.string() + "' XDG_DATA_HOME='" +
                          (home / "data").string() + "' ZEL_INSTALL_DIR='" + installation +
                          "' QT_QPA_PLATFORM=offscreen '" + ZEL_PROGRAM + "'";
    for (const std::string& a : arguments)
        command += " '" + a + "'";
    command += " </dev/null 2>'" + (home / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zel::test
