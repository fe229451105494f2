#pragma once
// The shipped examples and their notes, calculated by the built program.

#include "core/Files.h"
#include "core/TextFile.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zel::exemples {

// The file names of the shipped examples, in order.
inline std::vector<std::string> exemples() {
    namespace fs = std::filesystem;
    std::vector<std::string> noms;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(ZEL_TEST_SHARE_DIR) / "examples"))
        if (e.path().extension() == ".ZEL")
            noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// A project calculated in a language by the built program, its note written
// as the note file the note window reads.
inline std::string calculer(const test::DossierProgramme& dossier, const std::filesystem::path& projet,
                            const std::string& langue) {
    const std::filesystem::path reglages = dossier.parUtilisateur / "WQT365.INI";
    std::vector<std::string> lignes = readTextLines(reglages.string());
    for (std::string& l : lignes)
        if (l == "Langue=UK")
            l = "Langue=" + langue;
    writeTextLines(reglages.string(), lignes);
    EXPECT_EQ(dossier.zel({"/AUTO:" + projet.string()}), 0) << testing::PrintToString(dossier.erreurs());
    const std::vector<uint8_t> octets = readAllBytes(projet.string());
    const std::string texte(octets.begin(), octets.end());
    const std::string repere = "\r\nRESULTATS\r\n";
    const size_t debut = texte.find(repere);
    EXPECT_NE(debut, std::string::npos) << "no note in " << projet;
    const std::filesystem::path note = dossier.home / "work" / "RESULTAT.TMP";
    writeAllBytes(note.string(),
                  debut == std::string::npos ? std::string{} : texte.substr(debut + repere.size()));
    return note.string();
}

}  // namespace zel::exemples
