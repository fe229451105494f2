#pragma once
// What the driver tests share: a language file of their own, in which every
// message key of the program reads "KEY|$" and line n of each section of the
// note reads "T<n>" ("A<n>" for the analysis), so that a test sees which key
// was shown with which detail and compares each note line exactly; and a
// composite beam that passes the data check.

#include "core/Application.h"
#include "core/Messages.h"
#include "core/SettingsFile.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace zel::essai {

// A scratch folder named after the running test and the process (other
// builds of the tree may run the same test at the same time), with a suffix
// for a test that needs several; removed with its contents.
class DossierEssai {
public:
    explicit DossierEssai(const std::string& suffixe = "")
        : chemin_(std::filesystem::path(::testing::TempDir()) /
                  (std::string("zel_driver_") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                   "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                   "_" + std::to_string(::getpid()) + suffixe)) {
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    ~DossierEssai() {
        std::error_code ignoree;
        std::filesystem::remove_all(chemin_, ignoree);
    }
    DossierEssai(const DossierEssai&) = delete;
    DossierEssai& operator=(const DossierEssai&) = delete;

    std::string dossier() const { return chemin_.string() + "/"; }
    std::string fichier(const std::string& nom) const { return dossier() + nom; }

private:
    std::filesystem::path chemin_;
};

// The numbered texts of a section: line n reads prefix + n.
inline void ecrireSection(std::ofstream& f, const std::string& marqueur, int lignes,
                          const std::string& prefixe) {
    f << marqueur << "\r\n";
    for (int n = 1; n <= lignes; ++n)
        f << prefixe << n << "\r\n";
}

// The language file "ZEL_UK.MSG" of the test, in force while the object lives,
// with a headless platform that records every box.
class LangueEssai {
public:
    explicit LangueEssai(int textesNote = 339, int textesAnalyse = 22)
        : dossier_("_langue"), langue_(dossier_.dossier(), "UK"), portee_(plateforme) {
        std::ofstream f(dossier_.fichier("ZEL_UK.MSG"), std::ios::binary);
        f << "Test texts\r\n";
        for (const std::string& ligne :
             readTextLines(std::string(ZEL_TEST_SHARE_DIR) + "ZEL_UK.MSG")) {
            const size_t deuxPoints = ligne.find(" : ");
            if (!ligne.starts_with("#") && deuxPoints != std::string::npos) {
                const std::string cle = ligne.substr(0, deuxPoints);
                f << cle << " : " << cle << "|$\r\n";
            }
        }
        ecrireSection(f, "#NOTEDECALCULS", textesNote, "T");
        ecrireSection(f, "#ANALYSES", textesAnalyse, "A");
        ecrireSection(f, "#CALCULFEU", 94, "F");
    }

    std::string dossier() const { return dossier_.dossier(); }

    // "KEY|detail" of every box since the last call; every box a warning.
    std::vector<std::string> messages() {
        std::vector<std::string> textes;
        for (const RecordedMessage& m : plateforme.messages)
            textes.push_back(m.text);
        plateforme.messages.clear();
        return textes;
    }

    HeadlessPlatform plateforme;

private:
    DossierEssai dossier_;
    ScopedLanguageFiles langue_;
    ScopedPlatform portee_;
};

// A welded stud of 19 mm, 10 cm high.
inline ConnecteurCisaillement goujon19() {
    ConnecteurCisaillement c;
    c.NomConnecteur = "Goujon 19 x 100";
    c.DiametreConnecteur = 1.9;
    c.HauteurConnecteur = 10;
    c.FyConnecteur = 3500;
    c.FuConnecteur = 4500;
    return c;
}

// Holds the lock of the system a batch takes on its folder, as a batch
// running there would, while it lives; `tenu` is false when another holds
// it.
class VerrouLot {
public:
    explicit VerrouLot(const std::string& dossier)
        : fd_(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          tenu(fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) {}
    ~VerrouLot() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    VerrouLot(const VerrouLot&) = delete;
    VerrouLot& operator=(const VerrouLot&) = delete;

private:
    int fd_;

public:
    const bool tenu;
};

// The composite beam of a new project (IPE 270 in S355 under a 16 cm slab on a
// deck across the beam, 6 m span, one prop), with the program's partial
// factors and a stud: it passes the data check.
inline Application projetMixte() {
    Application app;
    app.settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
    InitialiserUnites(app.settings.Unites);
    InitialiserDonnees(app.project, app.run, app.settings);
    app.project.Connecteur = goujon19();
    return app;
}

}  // namespace zel::essai
