#include "checks/PlateWeld.h"

#include "checks/tests/NoteFixture.h"
#include "core/RuntimeError.h"
#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace zel;

// EN 1993-1-8 4.5.3.3: f_vw,d = fu / (sqrt(3) beta_w gammaM2), gammaM2 1.25;
// the plate force N = tp bp fy,p / gammaM0 (gammaM0 1.0) over the plate
// length gives a_N = N / (f_vw,d Lr); a_min = sqrt(t) - 0.5 mm, at least 3 mm.

namespace {

// Profile fu imposed in expert mode.
ProjectData poutre(const std::string& nuanceProfil, double fuProfil, double tf,
                   const std::string& nuancePlat, double bp, double tp, double Lr) {
    ProjectData p;
    p.TypePoutre = 1;
    p.Coefficients.GammaM0 = 1.0;
    p.Coefficients.GammaM2 = 1.25;
    p.Profil = ipe300();
    p.Profil.EpaisseurSemelle = tf;
    p.Profil.Nuance = nuanceProfil;
    p.Profil.ValeursImposees = -1;
    p.Profil.fuImpose = fuProfil;
    p.Renfort = platRenfort(bp, tp);
    p.Renfort.NuanceRenfort = nuancePlat;
    p.Renfort.LongueurRenfort = Lr;
    return p;
}

std::string note(const ProjectData& p) {
    static const TextesNote textes = textesNumerotes();
    std::ostringstream flux;
    VerificationSoudureRenfort(flux, p, -1, textes);
    return flux.str();
}

std::string lignes(const std::string& gorge) {
    return "\\GT258\\g\r\n\r\n\\T10T259 = " + gorge + " mm\r\n\r\n\r\n";
}

}  // namespace

TEST(CorrelationSoudure, StrengthFamilyOfTheGrade) {
    // EN 1993-1-8 Table 4.1.
    struct Case {
        const char* nuance;
        double betaW;
    } cases[] = {{"S235", 0.8},   {"S235JR", 0.8}, {"S275NL", 0.85}, {"S355", 0.9},
                 {"S355J2", 0.9}, {"S420M", 1.0},  {"S460ML", 1.0},  {"S460", 1.0},
                 {" \tS355\t", 0.9}};  // blanks and tabs around a grade are no part of it
    for (const Case& c : cases)
        EXPECT_EQ(CorrelationSoudure(c.nuance), c.betaW) << c.nuance;
    for (const char* inconnue : {"E24", "", "S500", "235"}) {
        try {
            CorrelationSoudure(inconnue);
            ADD_FAILURE() << inconnue;
        } catch (const RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(inconnue) + "\""),
                      std::string::npos);
            EXPECT_NE(std::string(e.what()).find("EN 1993-1-8 Table 4.1"), std::string::npos);
        }
    }
}

TEST(VerificationSoudureRenfort, ThroatOfThePlateWeld) {
    struct Case {
        const char* nom;
        ProjectData projet;
        std::string gorge;
    } cases[] = {
        // Same fu 3600 (S235, plate 12 mm): the plate's grade, beta_w 0.8,
        // f_vw,d = 2078.46; N = 1.2 x 10 x 2350 = 28 200 daN, a_N = 28 200 /
        // (2078.46 x 500) = 0.27 mm; a_min = sqrt(12) - 0.5 = 2.96 mm, raised
        // to 3 mm.
        {"long thin plate", poutre("S235JR", 3600, 1.02, "S235", 10, 1.2, 500), " 3.0"},
        // Plate S355 20 mm, fu 4700, beta_w 0.9: f_vw,d = 2412.04; N = 2 x 30 x
        // 3550 = 213 000 daN, a_N = 213 000 / (2412.04 x 100) = 8.83 mm above
        // a_min = sqrt(20) - 0.5 = 3.97 mm.
        {"short plate", poutre("S355J2", 4700, 1.07, "S355", 30, 2, 100), " 8.8"},
        // The profile S275JR is weaker (4100 < 4700): its grade gives beta_w
        // 0.85, f_vw,d = 2227.89, a_N = 213 000 / (2227.89 x 100) = 9.56 mm.
        {"weaker suffixed profile", poutre("S275JR", 4100, 1.07, "S355", 30, 2, 100), " 9.6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(note(c.projet), lignes(c.gorge)) << c.nom;
}

TEST(VerificationSoudureRenfort, NothingWithoutPlate) {
    ProjectData p = poutre("S235", 3600, 1.07, "S235", 10, 1.2, 500);
    p.Renfort = PlatRenfort{};
    EXPECT_EQ(note(p), "");
}

TEST(VerificationSoudureRenfort, GradeWithoutFactorOrStrengthIsAnError) {
    struct Case {
        const char* nom;
        ProjectData projet;
        const char* nuance;
        const char* clause;
    } cases[] = {
        // An older grade name, weaker than the plate: no beta_w.
        {"old grade", poutre("E24", 3400, 1.07, "S235", 10, 1.2, 500), "E24", "Table 4.1"},
        // No fu for the profile (0 < the plate's 3600): it would divide by zero.
        {"profile fu 0", poutre("S235", 0, 1.07, "S235", 10, 1.2, 500), "S235", "4.5.3.3"},
        // A plate grade outside the tables has fu 0 and governs.
        {"plate grade unknown", poutre("S355", 4700, 1.07, "S690", 10, 1.2, 500), "S690",
         "4.5.3.3"},
    };
    for (const Case& c : cases) {
        try {
            note(c.projet);
            ADD_FAILURE() << c.nom;
        } catch (const RuntimeError& e) {
            const std::string texte = e.what();
            EXPECT_NE(texte.find("\"" + std::string(c.nuance) + "\""), std::string::npos) << texte;
            EXPECT_NE(texte.find(c.clause), std::string::npos) << texte;
        }
    }
}
