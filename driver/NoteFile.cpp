#include "driver/NoteFile.h"

#include <cerrno>
#include <cstring>

namespace zel {

namespace {

// The system's reason of the last failure, when it left one.
std::string reasonOf(int error, const char* otherwise) {
    return error != 0 ? std::strerror(error) : otherwise;
}

}  // namespace

RunFileNotWritten::RunFileNotWritten(const std::string& path, const std::string& reason)
    : RuntimeError(ErrorNumber::PathFileAccessError,
                   errorText(ErrorNumber::PathFileAccessError) + ": " + path + ": " + reason),
      path_(path) {}

void FichierNote::ouvrir(const std::string& chemin) {
    chemin_ = chemin;
    errno = 0;
    flux_.open(chemin, std::ios::binary | std::ios::trunc);
    if (!flux_)
        throw RunFileNotWritten(chemin, reasonOf(errno, "the file cannot be made"));
    ouvert_ = true;
}

std::string FichierNote::close() {
    ouvert_ = false;
    errno = 0;
    flux_.flush();
    const int error = errno;
    const bool complet = flux_.good();
    flux_.close();
    if (complet && !flux_.fail())
        return "";
    return reasonOf(error != 0 ? error : errno, "the note could not be written whole");
}

void FichierNote::fermer() {
    if (!ouvert_)
        return;
    const std::string reason = close();
    if (!reason.empty())
        throw RunFileNotWritten(chemin_, reason);
}

std::string FichierNote::fermerSansErreur() {
    return ouvert_ ? close() : "";
}

}  // namespace zel
