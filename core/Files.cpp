#include "core/Files.h"

#include "core/RuntimeError.h"
#include "core/SignalCleanup.h"
#include "core/TestStop.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

[[noreturn]] void accessError(const std::string& path, const std::string& reason) {
    raiseError(ErrorNumber::PathFileAccessError, path + ": " + reason);
}

[[noreturn]] void systemError(const std::string& path, int reason) {
    accessError(path, std::strerror(reason));
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes everything from the offset `at` of the file; 0, or the system's
// reason of the failure.
int writeAll(int fd, const uint8_t* data, size_t size, uint64_t at) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(at));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
        at += static_cast<uint64_t>(n);
    }
    return 0;
}

// The permissions of the file replaced, or of a new file when there is none
// (or when a link is replaced: the file it names is not the one replaced).
mode_t newFileMode(const std::string& path, bool keepsOld) {
    struct stat old {};
    if (keepsOld && ::stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a save replaces: the path itself or, when it is a symbolic link,
// the file the link finally names (which may not exist yet). Renaming over the
// link itself would turn it into a plain file and leave its target stale.
std::string fileBehindLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::error_code error;
        std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            accessError(path, error.message());
        current = target.is_absolute()
                      ? target.string()
                      : (std::filesystem::path(folderOf(current)) / target).string();
    }
    systemError(path, ELOOP);
}

// A temporary file written beside its target: its path, and its descriptor
// when it was kept open (else -1).
struct Temporary {
    std::string path;
    int fd = -1;
};

// Removes a temporary file and takes it out of the signal table in one step.
void dropTemporary(const std::string& path) {
    SignalsHeld held;
    std::remove(path.c_str());
    forgetOnSignal(path);
}

// Writes the bytes to a new temporary file beside `target`, flushed to disk
// when `durable`, and kept open when `keepOpen`. Nothing is left behind on
// failure. The temporary file has a short name of its own, so that a target
// whose name takes the whole of the 255 bytes a file name may have can still
// be saved.
Temporary writeTemporary(const std::string& target, const std::vector<uint8_t>& bytes,
                         bool durable, mode_t mode, bool keepOpen) {
    const std::string folder = folderOf(target);
    std::string temporary = (folder == "/" ? "" : folder) + "/.zel-XXXXXX";
    int fd = -1;
    int reason = 0;
    {
        SignalsHeld held;
        fd = ::mkstemp(temporary.data());
        reason = errno;
        if (fd >= 0) {
            testStop("temporary", target);
            removeOnSignal(temporary, RemovedOnSignal::File);
        }
    }
    if (fd < 0)
        accessError(target, "no file can be made in its folder " + folder + ": " +
                                std::strerror(reason));
    reason = writeAll(fd, bytes.data(), bytes.size(), 0);
    if (reason == 0 && ::fchmod(fd, mode) != 0)
        reason = errno;
    if (reason == 0 && durable && ::fsync(fd) != 0)
        reason = errno;
    if (reason == 0 && keepOpen)
        return {temporary, fd};
    if (::close(fd) != 0 && reason == 0)
        reason = errno;
    if (reason != 0) {
        dropTemporary(temporary);
        systemError(target, reason);
    }
    return {temporary, -1};
}

}  // namespace

std::vector<uint8_t> readAllBytes(const std::string& path, uint64_t maxBytes) {
    struct stat info {};
    if (path.empty())
        raiseError(ErrorNumber::FileNotFound);
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            raiseError(ErrorNumber::FileNotFound);
        systemError(path, errno);
    }
    if (!S_ISREG(info.st_mode))
        raiseError(ErrorNumber::FileNotFound);
    const auto tooLarge = [&](uint64_t size) {
        accessError(path, "the file is too large (" + std::to_string(size) +
                              " bytes; at most " + std::to_string(maxBytes) + ")");
    };
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        tooLarge(static_cast<uint64_t>(info.st_size));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        systemError(path, errno);
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[65536];
    size_t n;
    // The file may have grown since it was measured: the bound holds still.
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 && bytes.size() <= maxBytes)
        bytes.insert(bytes.end(), buffer, buffer + n);
    int reason = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (reason != 0)
        systemError(path, reason);
    if (bytes.size() > maxBytes)
        tooLarge(bytes.size());
    return bytes;
}

namespace {

bool isLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The file a save at `path` replaces, once it is known that it may be
// replaced: the path itself when a link there is replaced, else the file
// behind its links (which may not exist yet).
struct ReplacedFile {
    std::string target;
    bool link = false;
};
ReplacedFile fileReplaced(const std::string& path, AtLink atLink) {
    // The rename puts the new file in the place of the link itself.
    const bool replacesLink = atLink == AtLink::ReplaceLink && isLink(path);
    const std::string target = replacesLink ? path : fileBehindLinks(path);
    struct stat old {};
    const bool exists = !replacesLink && ::stat(target.c_str(), &old) == 0;
    // Only a file is replaced: the rename would put a plain file in the place
    // of a device, a pipe or a socket (or fail on a folder).
    if (exists && !S_ISREG(old.st_mode))
        accessError(path, (target == path ? std::string("it") : target) +
                              " is not a regular file");
    // A read-only file is never replaced: writing into it failed on the old
    // platform, and a rename over it would silently bypass that protection.
    if (exists && ((old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0))
        accessError(target, "the file is read-only");
    return {target, replacesLink};
}

// The new contents of a file written beside it: the file it replaces and
// the temporary file that holds them.
struct Prepared {
    std::string target;
    Temporary temporary;
};

Prepared prepareReplace(const std::string& path, const std::vector<uint8_t>& bytes, bool durable,
                        AtLink atLink, bool keepOpen) {
    if (path.empty())
        raiseError(ErrorNumber::PathFileAccessError, "no file name");
    const ReplacedFile replaced = fileReplaced(path, atLink);
    const mode_t mode = newFileMode(replaced.target, !replaced.link);
    return {replaced.target, writeTemporary(replaced.target, bytes, durable, mode, keepOpen)};
}

// Renames the temporary file over its target; a failure drops it and raises.
void putInPlace(const Prepared& prepared, bool durable) {
    const std::string& target = prepared.target;
    int renamed = 0, reason = 0;
    {
        SignalsHeld held;
        renamed = std::rename(prepared.temporary.path.c_str(), target.c_str());
        reason = errno;
        if (renamed == 0)
            forgetOnSignal(prepared.temporary.path);
    }
    if (renamed != 0) {
        dropTemporary(prepared.temporary.path);
        if (prepared.temporary.fd >= 0)
            ::close(prepared.temporary.fd);
        systemError(target, reason);
    }
    if (durable) {
        int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
}

// Replaces the file as writeAllBytes describes; when `keepOpen`, the new file
// stays open and its descriptor is returned, else -1.
int replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, bool durable,
                AtLink atLink, bool keepOpen = false) {
    const Prepared prepared = prepareReplace(path, bytes, durable, atLink, keepOpen);
    putInPlace(prepared, durable);
    return prepared.temporary.fd;
}

}  // namespace

void checkReplaceable(const std::string& path, AtLink atLink) {
    if (path.empty())
        raiseError(ErrorNumber::PathFileAccessError, "no file name");
    fileReplaced(path, atLink);
}

PreparedReplacement::PreparedReplacement(const std::string& path,
                                         const std::vector<uint8_t>& bytes, AtLink atLink) {
    const Prepared prepared = prepareReplace(path, bytes, true, atLink, false);
    target_ = prepared.target;
    temporary_ = prepared.temporary.path;
}

PreparedReplacement::~PreparedReplacement() {
    if (!temporary_.empty())
        dropTemporary(temporary_);
}

void PreparedReplacement::put() {
    const std::string temporary = std::exchange(temporary_, std::string());
    putInPlace({target_, {temporary, -1}}, true);
}

void writeAllBytes(const std::string& path, const std::vector<uint8_t>& bytes, AtLink atLink) {
    replaceFile(path, bytes, true, atLink);
}

void writeScratchBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                       AtLink atLink) {
    replaceFile(path, bytes, false, atLink);
}

void writeAllBytes(const std::string& path, const std::string& bytes, AtLink atLink) {
    writeAllBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), atLink);
}

RecordFile::RecordFile(const std::string& path, const std::string& firstBytes, AtLink atLink)
    : path_(path), size_(firstBytes.size()) {
    fd_ = replaceFile(path, std::vector<uint8_t>(firstBytes.begin(), firstBytes.end()), true,
                      atLink, true);
    assert(fd_ >= 0);
}

RecordFile::~RecordFile() { ::close(fd_); }

void RecordFile::append(const std::string& record) {
    int reason = writeAll(fd_, reinterpret_cast<const uint8_t*>(record.data()), record.size(), size_);
    if (reason == 0 && ::fdatasync(fd_) != 0)
        reason = errno;
    if (reason == 0) {
        size_ += record.size();
        return;
    }
    // What part of the record went in goes again: the file ends with its
    // last whole record.
    const bool cut = ::ftruncate(fd_, static_cast<off_t>(size_)) == 0 && ::fdatasync(fd_) == 0;
    accessError(path_, std::string(std::strerror(reason)) +
                           (cut ? "" : "; its last record may be cut short"));
}

bool FichierExiste(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode))
        return (info.st_mode & S_IWUSR) == 0;
    return true;
}

bool CheminExiste(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

void SupprimerFichier(const std::string& path) {
    if (!FichierExiste(path))
        return;
    if (::unlink(path.c_str()) != 0)
        systemError(path, errno);
}

}  // namespace zel
