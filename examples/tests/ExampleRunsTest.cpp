// The example projects calculated by the built program in its automatic mode,
// each once, on a copy in a home folder of the test's own with a copy of the
// installation folder; the key figures of each note against the values worked
// by hand in examples/README.md (the numbers of the README's paragraphs are
// given beside them).

#include "core/Files.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "examples/tests/NoteFigures.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

// Within 0.5 % of the hand value, the README's tolerance unless it gives a
// reason for another.
constexpr double Tolerance = 0.005;
// A deflection is printed to 0.1 mm: within 0.5 % or half the last digit.
constexpr double DemiDixieme = 0.05;

// The note's text of a deflection under a load case or a combination.
std::string fleche(const std::string& cas) { return "'" + cas + "'\\g\\T35\\T52v\\-max\\= ="; }

class ExampleRun : public ::testing::Test {
protected:
    // Calculates a copy of the installed example and returns its note; the
    // detailed checks of the note (third note option) print M_cr.
    std::string note(const std::string& exemple) {
        const fs::path copie = dossier.home / "work" / exemple;
        fs::copy_file(dossier.installation / "examples" / exemple, copie);
        EXPECT_EQ(dossier.zel({"/AUTO:" + copie.string()}), 0)
            << testing::PrintToString(dossier.erreurs());
        const std::vector<uint8_t> octets = readAllBytes(copie.string());
        const std::string texte(octets.begin(), octets.end());
        const size_t debut = texte.find("\r\nRESULTATS\r\n");
        EXPECT_NE(debut, std::string::npos) << "no note in " << exemple;
        return debut == std::string::npos ? std::string{} : texte.substr(debut);
    }

    test::DossierProgramme dossier{{"OptionsResultats=001"}};
};

// Example 1: IPE 360 in S355 over 6.0 m, forks at the supports only.
TEST_F(ExampleRun, SteelBeamRestrainedAtItsSupportsOnly) {
    verifier(note("Steel_LTB_supports.ZEL"),
             {
                 // 1.2: q_Ed = 1.35 (0.560 + 6.0) + 1.5 x 12.0 = 26.856 kN/m.
                 {"M\\-Ed,max\\=(+) =", 120.85, Tolerance},  // q L^2 / 8
                 {"V\\-Ed,max\\= =", 80.57, Tolerance},      // q L / 2
                 {"M\\-c,Rd\\= =", 361.75, Tolerance},       // 1.3: W_pl fy / gamma_M0
                 {"V\\-pl.Rd\\= =", 720.2, Tolerance},       // 1.4: A_v fy / sqrt(3)
                 // 1.5: the C1, C2 expression, load on the top flange.
                 {"M\\-cr\\= =", 145.37, 0.02},
                 // 1.6: chi_LT of EN 1993-1-1 6.3.2.3, curve c.
                 {"l\\u\\p\\-LT\\= =", 1.577, 0.01},
                 {"M\\-b.Rd\\= =", 130.6, 0.01},
                 {"\\T60\\PG\\p\\-LT\\= =", 0.925, 0.01},
                 // 1.7: 5 q L^4 / (384 E I).
                 {fleche("Self weight"), 0.28, Tolerance, DemiDixieme},
                 {fleche("Other permanent loads"), 2.96, Tolerance, DemiDixieme},
                 {fleche("Q\\-1\\="), 5.93, Tolerance, DemiDixieme},
                 {fleche(" G +  Q\\-1\\="), 9.17, Tolerance, DemiDixieme},
             });
}

// Example 2: IPE 400 in S355 over 9.0 m, held at its third points.
TEST_F(ExampleRun, SteelBeamWithRestraintsAtItsThirdPoints) {
    const std::string n = note("Steel_third_point_restraints.ZEL");
    verifier(n, {
                    // 2.2: two point loads at the third points and the self weight.
                    {"M\\-Ed,max\\=(+) =", 242.89, Tolerance},
                    {"V\\-Ed,max\\= =", 81.95, Tolerance},
                    {"M\\-c,Rd\\= =", 463.99, Tolerance},
                    {"V\\-pl.Rd\\= =", 875.0, Tolerance},
                    // 2.3: the restrained-segment estimate, within 5 %.
                    {"M\\-cr\\= =", 955.0, 0.05},
                    // 2.4: chi_LT, curve c, 2 % from the estimate of M_cr.
                    {"M\\-b.Rd\\= =", 383.97, 0.02},
                    {"\\T60\\PG\\p\\-LT\\= =", 0.633, 0.02},
                    // 2.5: 23 P L^3 / (648 E I) and 5 g L^4 / (384 E I).
                    {fleche("Self weight"), 1.14, Tolerance, DemiDixieme},
                    {fleche("Other permanent loads"), 15.98, Tolerance, DemiDixieme},
                    {fleche("Q\\-1\\="), 13.32, Tolerance, DemiDixieme},
                    {fleche(" G +  Q\\-1\\="), 30.44, Tolerance, DemiDixieme},
                });
    // Never below the middle segment alone between forks.
    EXPECT_GT(chiffreApres(n, "M\\-cr\\= ="), 683.9);
}

}  // namespace
}  // namespace zel::exemples
