#include "core/Files.h"

#include "core/RuntimeError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

[[noreturn]] void accessError() { raiseError(ErrorNumber::PathFileAccessError); }

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

mode_t newFileMode(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::vector<uint8_t> readAllBytes(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        raiseError(ErrorNumber::FileNotFound);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        raiseError(ErrorNumber::FileNotFound);
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        accessError();
    return bytes;
}

void writeAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty())
        accessError();
    // A read-only file is never replaced: writing into it failed on the old
    // platform, and a rename over it would silently bypass that protection.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ((old.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0))
        accessError();
    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        accessError();
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, newFileMode(path)) == 0 &&
              ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        accessError();
    }
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void writeAllBytes(const std::string& path, const std::string& bytes) {
    writeAllBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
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
        accessError();
}

}  // namespace zel
