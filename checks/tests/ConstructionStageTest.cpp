#include "checks/ConstructionStage.h"

#include "checks/tests/NoteFixture.h"
#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace zel;

// IPE 300 S235 (Wpl = 628.356 cm3 with its root fillets): Mpl,Rd = Wpl fy =
// 1 476 636 daN.cm = 147.66 kN.m, class 1 (EN 1993-1-1 6.2.5).

namespace {

ProjectData poutreMixte() {
    ProjectData p;
    p.TypePoutre = 2;
    p.NombreTravees = 1;
    p.Portees[1] = 1000;
    p.Coefficients.GammaM0 = 1.0;
    p.Coefficients.GammaC = 1.5;
    p.Coefficients.GammaS = 1.15;
    p.FyArmatures = 5000;
    p.Profil = ipe300();
    p.Profil.ModulePlastiqueY = 628.3559;
    return p;
}

std::string bloc(const ProjectData& p, double VbRd) {
    static const TextesNote textes = textesNumerotes();
    std::ostringstream note;
    VerificationPhaseConstruction(note, p, textes, 1.2, 2350, 2350, 250, 314758, 34844.24, VbRd);
    return note.str();
}

const std::string Titre = "\r\n\\C50\\G\\LT158\\l\\g\\t\r\n\r\n\r\n";
const std::string Cisaillement =
    "T170\\T40V\\-pl.Rd\\= = \\D55 348.44\\t kN\\T60(\\Ph\\p =  1.20)\r\n\r\n";
const std::string SansVoilement =
    "T172 ( h\\-w\\= / t\\-w\\= < 72 \\Pe\\p / \\Ph\\p  EN 1993-1-1 § 6.2.6(6)\r\n\r\n";

std::string ligneFlexion(int texte, int classe, const std::string& MRd) {
    return "T" + std::to_string(texte) + "\\T40T174 " + std::to_string(classe) +
           "\\T65M\\-Rd\\= = \\D78 " + MRd + "\\t kN.m\r\n\r\n";
}

}  // namespace

TEST(MomentsNegatifsConstruction, CantileversFurtherSpansAndProps) {
    struct Case {
        const char* nom;
        double gauche, droite;
        int travees, etaiement, etais;
        bool negatifs;
    } cases[] = {
        {"simple span", 0, 0, 1, 0, 0, false},
        {"left cantilever", 200, 0, 1, 0, 0, true},
        {"right cantilever", 0, 150, 1, 0, 0, true},
        {"two spans", 0, 0, 2, 0, 0, true},
        {"one prop", 0, 0, 1, 2, 1, true},
        {"props type without props", 0, 0, 1, 2, 0, false},
        {"fully propped", 0, 0, 1, 1, 3, false},
    };
    for (const Case& c : cases) {
        ProjectData p = poutreMixte();
        p.Portees[0] = c.gauche;
        p.Portees[2] = c.droite;
        p.NombreTravees = c.travees;
        p.Etaiement.TypeEtaiement = c.etaiement;
        p.Etaiement.NombreEtais[1] = c.etais;
        EXPECT_EQ(MomentsNegatifsConstruction(p), c.negatifs) << c.nom;
    }
}

TEST(VerificationPhaseConstruction, SimpleBeamHasOneBendingLine) {
    EXPECT_EQ(bloc(poutreMixte(), -1),
              Titre + ligneFlexion(165, 1, "147.66") + Cisaillement + SansVoilement);
}

TEST(VerificationPhaseConstruction, PlateAndCantileverGiveThreeBendingLines) {
    // Plate 20 x 1.5 S235 under the flange: the plastic axis lies in the
    // bottom flange at z = 1.5 + (41.906 - 30) / 15 = 2.2937 cm; sum of |A| |d|
    // = 820.23 cm3, Mpl,Rd = 1 927 541 daN.cm = 192.75 kN.m. Sagging: the
    // whole web is compressed, c/t = 35.0 between 33 and 38 (alpha 1), class
    // 2; hogging: web in tension, plate c/t 10 and 1.67, class 1.
    ProjectData p = poutreMixte();
    p.Portees[0] = 200;
    p.Renfort = platRenfort(20, 1.5);
    p.Renfort.LongueurRenfort = 600;
    p.Renfort.NuanceRenfort = "S235";
    EXPECT_EQ(bloc(p, 25000),
              Titre + ligneFlexion(165, 1, "147.66") + "T173...\r\n\r\n" +
                  ligneFlexion(168, 2, "192.75") + ligneFlexion(169, 1, "192.75") + Cisaillement +
                  "T171\\T40V\\-c.Rd\\= = \\D55 250.00\\t kN\r\n\r\n");
}

TEST(VerificationPhaseConstruction, EncasedBeamUsesATenthOfThePlasticMoment) {
    // Encased in C25/30 (fcd of the blocks 141.67): Mpl,Rd = 1 598 886 daN.cm
    // = 159.89 kN.m both ways (the section without bars is symmetric), class
    // 1. M = +-Wpl fy / 10.
    ProjectData p = poutreMixte();
    p.PoutreEnrobee = -1;
    p.Portees[2] = 150;
    EXPECT_EQ(bloc(p, -1), Titre + ligneFlexion(168, 1, "159.89") +
                               ligneFlexion(169, 1, "159.89") + Cisaillement + SansVoilement);
}
