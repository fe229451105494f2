#include "output/FichierDePassage.h"

#include "core/RuntimeError.h"
#include "core/SignalCleanup.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

std::string& appareilEssai() {
    static std::string appareil;
    return appareil;
}

std::string erreurSysteme() { return std::strerror(errno); }

std::string texteErreur(const QFile& f) { return f.errorString().toStdString(); }

}  // namespace

void FichierDePassage::setAppareilEssai(const std::string& appareil) { appareilEssai() = appareil; }

FichierDePassage::FichierDePassage(const std::string& fichier) : fichier_(fichier) {
    // A short name of its own in the target's folder, so that a target whose
    // name is as long as a name may be still has a passing file beside it.
    const size_t barre = fichier.rfind('/');
    const std::string dossier = barre == std::string::npos ? "" : fichier.substr(0, barre + 1);
    for (int essai = 0; essai < 100; ++essai) {
        const std::string nom =
            dossier + ".zel-print-" + std::to_string(::getpid()) + "-" + std::to_string(essai) + ".tmp";
        // Made and registered for removal with no signal between the two.
        SignalsHeld held;
        fd_ = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            passage_ = nom;
            removeOnSignal(passage_, RemovedOnSignal::File);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    raiseError(ErrorNumber::PathFileAccessError, fichier);
}

FichierDePassage::~FichierDePassage() { abandonner(); }

void FichierDePassage::abandonner() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!installe_ && !passage_.empty()) {
        std::error_code ignored;
        SignalsHeld held;
        std::filesystem::remove(passage_, ignored);
        forgetOnSignal(passage_);
        passage_.clear();
    }
}

// Through a QFile on the descriptor kept since the exclusive creation, so
// that no other file can stand in for it in between.
std::string FichierDePassage::ecrire(int fd, const QByteArray& octets) {
    QFile sortie;
    if (!sortie.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return texteErreur(sortie);
    if (sortie.write(octets) != octets.size() || !sortie.flush())
        return texteErreur(sortie);
    if (::fsync(fd) != 0)
        return erreurSysteme();
    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
        return erreurSysteme();
    if (S_ISREG(etat.st_mode) && etat.st_size != octets.size())
        return "written " + std::to_string(etat.st_size) + " of " + std::to_string(octets.size()) +
               " bytes";
    return {};
}

std::string FichierDePassage::installer(const QByteArray& octets) {
    if (fd_ < 0 || installe_)
        return "no passing file";
    std::string erreur;
    if (appareilEssai().empty()) {
        erreur = ecrire(fd_, octets);
    } else {
        const int essai = ::open(appareilEssai().c_str(), O_WRONLY | O_CLOEXEC);
        erreur = essai < 0 ? erreurSysteme() : ecrire(essai, octets);
        if (essai >= 0)
            ::close(essai);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && erreur.empty())
        erreur = erreurSysteme();
    if (erreur.empty()) {
        std::error_code e;
        SignalsHeld held;
        std::filesystem::rename(passage_, fichier_, e);
        if (e) {
            erreur = e.message();
        } else {
            installe_ = true;
            forgetOnSignal(passage_);
        }
    }
    if (!erreur.empty())
        abandonner();
    return erreur;
}

}  // namespace zel
