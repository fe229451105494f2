// Every generic protection material of the shipped catalogue is named in each
// of the four language files, and a note in English, German or Spanish never
// prints the catalogue's French name.

#include "core/GenericMaterialNames.h"
#include "core/Messages.h"
#include "core/ProtectionMaterials.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <set>

using namespace zel;

namespace {

std::vector<std::string> materiauxLivres() {
    std::vector<std::string> noms;
    for (int type : {0, 1, 2})
        for (const std::string& nom : NomsMateriauxProtection(ZEL_TEST_SHARE_DIR, type))
            noms.push_back(nom);
    return noms;
}

}  // namespace

TEST(GenericMaterialNamesShipped, EachMaterialHasItsNameInTheFourLanguages) {
    HeadlessPlatform plateforme;
    ScopedPlatform installee{plateforme};
    const std::vector<std::string> noms = materiauxLivres();
    ASSERT_EQ(noms.size(), static_cast<size_t>(GenericMaterialNameLines));
    for (const char* langue : {"F", "UK", "D", "E"}) {
        SCOPED_TRACE(langue);
        ScopedLanguageFiles fichiers(ZEL_TEST_SHARE_DIR, langue);
        const NomsMateriauxGeneriques traduction = LireNomsMateriauxGeneriques();
        ASSERT_EQ(traduction.lignes.size(), noms.size());
        std::set<std::string> affiches;
        for (const std::string& nom : noms) {
            const std::string affiche = traduction.affiche(nom);
            if (std::string(langue) == "F")
                EXPECT_EQ(affiche, nom);
            else
                EXPECT_NE(affiche, nom) << "French name in the " << langue << " file";
            // The pair is found by the catalogue's name, not by its position.
            EXPECT_TRUE(affiches.insert(affiche).second) << affiche << " shown for two materials";
        }
    }
    EXPECT_TRUE(plateforme.messages.empty());
}

TEST(GenericMaterialNames, PairedByTheCatalogueNameTrimmedAndCaseAside) {
    const NomsMateriauxGeneriques n{{"Perlite projetée|Sprayed perlite", "Plaques de plâtre|  ",
                                     "no bar on this line"}};
    EXPECT_EQ(n.affiche("Perlite projetée"), "Sprayed perlite");
    EXPECT_EQ(n.affiche("  PERLITE projetée "), "Sprayed perlite");
    // A material the user added, or a pair without a name, keeps the catalogue's.
    EXPECT_EQ(n.affiche("My own spray"), "My own spray");
    EXPECT_EQ(n.affiche("Plaques de plâtre"), "Plaques de plâtre");
    EXPECT_EQ(NomsMateriauxGeneriques{}.affiche("Perlite projetée"), "Perlite projetée");
}
