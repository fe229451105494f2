#pragma once
// The files and folders a run keeps in the per-user folder (its note, its
// diagram file, the thermal model's work folder) are removed by the run
// itself as it ends. A terminating signal (SIGTERM, SIGINT, SIGHUP) ends it
// without that: the handler installed here removes what is registered, then
// lets the signal end the process as it would have, so that whoever sent it
// still sees the process killed by it.
//
// The handler runs at any point of the program, so it reads nothing but a
// fixed table of paths copied in beforehand and calls only system calls.

#include <csignal>
#include <string>

namespace zel {

enum class RemovedOnSignal { File, Folder };

// Installs the handler of SIGTERM, SIGINT and SIGHUP, once per process; a
// signal the process was started to ignore (SIGHUP under nohup) stays ignored.
// SIGXFSZ is ignored, whatever the process was started with: a write beyond
// the limit of a file's size (ulimit -f) then fails as a full disk does, and
// goes through the writer's error path, instead of killing the process half
// way through a file.
void installSignalCleanup();

// Registers a path for removal on a signal; a folder is removed with what it
// holds, files and folders, a few levels deep. A path longer than the table
// holds, or one beyond its room, is not registered: the start of a later run
// removes it.
void removeOnSignal(const std::string& path, RemovedOnSignal kind);

// Takes the path out of the table: the run removes it itself, or keeps it.
void forgetOnSignal(const std::string& path);

// Holds SIGTERM, SIGINT and SIGHUP back, in the calling thread, while it
// lives; one that came meanwhile is handled as it goes. A path made and
// registered under it, or removed or renamed and forgotten, is never caught
// by a signal between the two steps: the handler would leave a file made
// but not registered yet, or remove a name already given up, which another
// process may have taken. The runs of the program are single-threaded.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

}  // namespace zel
