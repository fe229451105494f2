#include "core/Folders.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Text.h"
#include "platform/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace zel {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string withoutFinalSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Creates one folder level; raises with the system's reason on failure. A
// folder that appeared meanwhile is fine; a file standing under the name is not.
void createOneLevel(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0)
        return;
    int reason = errno;
    struct stat info {};
    if (reason == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return;
    throw std::runtime_error(std::strerror(reason));
}

}  // namespace

std::string avecSeparateurFinal(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string SDossier(int folderNumber) {
    std::string home = environment("HOME");
    if (folderNumber == ShellFolder::RoamingApplicationData) {
        std::string data = environment("XDG_DATA_HOME");
        if (!data.empty())
            return withoutFinalSeparator(data);
        return home.empty() ? std::string() : withoutFinalSeparator(home) + "/.local/share";
    }
    if (folderNumber == ShellFolder::Documents) {
        std::string documents = environment("XDG_DOCUMENTS_DIR");
        if (!documents.empty())
            return withoutFinalSeparator(documents);
        if (home.empty())
            return {};
        std::string candidate = withoutFinalSeparator(home) + "/Documents";
        return CheminExiste(candidate) ? candidate : withoutFinalSeparator(home);
    }
    return {};
}

std::string DossierProgramme() {
    std::string overridden = environment("ZEL_INSTALL_DIR");
    if (!overridden.empty())
        return avecSeparateurFinal(overridden);
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "./";
    return avecSeparateurFinal((executable.parent_path().parent_path() / "share" / "zel").string());
}

void CreerApplicationData(RunState& run) {
    try {
        std::string base = SDossier(ShellFolder::RoamingApplicationData);
        if (base.empty())
            throw std::runtime_error("no application-data folder (HOME is not set)");
        // The shell folder itself may be missing on a fresh account.
        std::filesystem::create_directories(base);
        std::string folder = avecSeparateurFinal(base) + NomDossierUtilisateur;
        if (!CheminExiste(folder))
            createOneLevel(withoutFinalSeparator(folder));
        run.RepApplicationData = folder;
    } catch (const std::exception& e) {
        showProcedureError("CreerApplicationData", e, false);
    }
}

bool CreerRepertoire(const std::string& path) {
    std::string folder = Trim(path);
    if (folder.empty() || folder.front() != '/')
        return false;
    folder = withoutFinalSeparator(folder);
    if (Message("?", MessageStyle::OkCancel, "CREERREPERTOIRE", folder) == Answer::Cancel)
        return false;
    return guarded("CreerRepertoire", false, [&] {
        createOneLevel(folder);
        return true;
    });
}

}  // namespace zel
