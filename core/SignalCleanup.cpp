#include "core/SignalCleanup.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace zel {

namespace {

// A slot goes Free -> Writing -> File or Folder (registered) -> Free
// (forgotten), or -> Claimed by the handler, which only reads a path it
// claimed: no path is ever rewritten while the handler reads it.
enum Etat : int { Free, Writing, File, Folder, Claimed };

constexpr int Slots = 64;
constexpr size_t PathRoom = 4096;
// The tables mode's folder holds the thermal model's folder, which holds
// files: three levels are all a run makes.
constexpr int FolderDepth = 4;

struct Slot {
    std::atomic<int> state{Free};
    char path[PathRoom];
};

Slot slots[Slots];

// The signals that end a run and that the handler cleans up after.
constexpr int Terminating[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t terminatingSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : Terminating)
        sigaddset(&set, s);
    return set;
}

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs lock-free slots");

// Removes the folder `name` of `parent` with what it holds; system calls
// only. True when the folder is gone.
bool removeFolder(int parent, const char* name, int depth) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    alignas(dirent64) char buffer[4096];
    // Removing entries while reading the folder may hide some from the
    // reading: read it again from the start while a pass removed anything.
    for (bool removed = true; removed && ::lseek(fd, 0, SEEK_SET) == 0;) {
        removed = false;
        ssize_t n;
        while ((n = ::getdents64(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                const char* entryName = entry->d_name;
                if (std::strcmp(entryName, ".") == 0 || std::strcmp(entryName, "..") == 0)
                    continue;
                if (::unlinkat(fd, entryName, 0) == 0) {
                    removed = true;
                } else if (errno == EISDIR && depth > 1) {
                    removed = removeFolder(fd, entryName, depth - 1) || removed;
                }
            }
        }
    }
    ::close(fd);
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

extern "C" void onTerminatingSignal(int signal) {
    const int saved = errno;
    for (Slot& slot : slots) {
        int kind = slot.state.load(std::memory_order_acquire);
        if ((kind != File && kind != Folder) || !slot.state.compare_exchange_strong(kind, Claimed))
            continue;
        if (kind == File)
            ::unlink(slot.path);
        else
            removeFolder(AT_FDCWD, slot.path, FolderDepth);
    }
    errno = saved;
    // The action is the default again (SA_RESETHAND): the signal, blocked
    // while this handler runs, ends the process as soon as it returns.
    ::raise(signal);
}

}  // namespace

void installSignalCleanup() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = onTerminatingSignal;
        action.sa_flags = SA_RESETHAND;
        action.sa_mask = terminatingSet();
        for (int s : Terminating) {
            struct sigaction before {};
            if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
                continue;
            ::sigaction(s, &action, nullptr);
        }
        ::signal(SIGXFSZ, SIG_IGN);
    });
}

SignalsHeld::SignalsHeld() {
    const sigset_t set = terminatingSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &before_);
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

// A trailing "/" makes the kernel follow a link even under O_NOFOLLOW: a
// folder is registered by its bare name, so a folder swapped for a link is
// never entered.
static std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

void removeOnSignal(const std::string& registered, RemovedOnSignal kind) {
    const std::string path = withoutTrailingSlash(registered);
    if (path.empty() || path.size() >= PathRoom)
        return;
    for (Slot& slot : slots) {
        int free = Free;
        if (!slot.state.compare_exchange_strong(free, Writing))
            continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.state.store(kind == RemovedOnSignal::File ? File : Folder, std::memory_order_release);
        return;
    }
}

void forgetOnSignal(const std::string& registered) {
    const std::string path = withoutTrailingSlash(registered);
    for (Slot& slot : slots) {
        int kind = slot.state.load(std::memory_order_acquire);
        if ((kind == File || kind == Folder) && path == slot.path)
            slot.state.compare_exchange_strong(kind, Free);
    }
}

}  // namespace zel
