// The load tables of the examples designed again as a user of the tables
// would: "zel \TABLE" on an example, then the example with the load the
// table wrote added on its span, calculated by "zel /AUTO:". At that load
// every check of the note is satisfied; 2 % more fails one.

#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "driver/TablesFiles.h"
#include "examples/tests/ExampleVariant.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

struct CasTable {
    const char* exemple;
    int code;             // the governing check the table names
    double qMain = 0;     // the load by hand where the governing ratio is 1, 0 for none
    double ecartMain = 0; // how far below it the table may stay, relative
    bool donneesTests = false;  // a project of the tests' data, not an installed example
    double QAuMoins = 0;  // an added load the table must reach, for a limit found only by the runs
};

// Where the project of a case comes from.
fs::path source(const test::DossierProgramme& dossier, const CasTable& c) {
    return c.donneesTests ? fs::path(ZEL_SOURCE_DIR) / "examples" / "tests" / "data" / c.exemple
                          : dossier.installation / "examples" / c.exemple;
}

std::ostream& operator<<(std::ostream& os, const CasTable& c) { return os << c.exemple; }

// The result file as a reader of its three lines takes it: the whole text
// after each "=" is a number; a found load's fourth line gives the load added
// on the span after its "=".
struct ResultatTable {
    double q = 0;
    int code = -1;
    std::string statut;
    double Q = 0;
};
std::optional<double> nombreApresEgal(const std::string& ligne) {
    const size_t egal = ligne.find('=');
    if (egal == std::string::npos)
        return std::nullopt;
    const std::string texte = Trim(ligne.substr(egal + 1));
    char* fin = nullptr;
    const double valeur = std::strtod(texte.c_str(), &fin);
    if (texte.empty() || *fin != '\0')
        return std::nullopt;
    return valeur;
}
ResultatTable lireResultat(const std::vector<std::string>& lignes) {
    ResultatTable r;
    EXPECT_GE(lignes.size(), 3u);
    if (lignes.size() < 3)
        return r;
    const auto q = nombreApresEgal(lignes[0]);
    const auto code = nombreApresEgal(lignes[1]);
    EXPECT_TRUE(q && code) << lignes[0] << " / " << lignes[1];
    r.q = q.value_or(0);
    r.code = static_cast<int>(code.value_or(-1));
    r.statut = lignes[2];
    if (lignes.size() > 3)
        r.Q = Val(ValeurLigneControle(lignes[3]));
    return r;
}

bool contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
}

// The checks the note marks as failed: a ratio printed "> 1", a verdict
// "NOT SATISFIED".
bool echoue(const std::string& note) { return contient(note, "> 1") || contient(note, "NOT SATISFIED"); }

class ExampleTable : public ::testing::TestWithParam<CasTable> {
protected:
    // The result file of the table of one example, n = 100, F = 1.4.
    std::vector<std::string> table(const CasTable& c) {
        const std::string exemple = c.exemple;
        const fs::path travail = dossier.home / "work";
        fs::copy_file(source(dossier, c), travail / exemple);
        // The run writes the table beside the project, whatever the source's mode.
        fs::permissions(travail / exemple, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add);
        writeTextLines((travail / "TABLESWQT.INI").string(),
                       {"RepInstallation=" + dossier.installation.string() + "/",
                        "Rep=" + travail.string(), "n=100", "F=1.4", "N=1", exemple});
        EXPECT_EQ(dossier.zel({"\\TABLE", (travail / "TABLESWQT.INI").string()}), 0)
            << testing::PrintToString(dossier.erreurs());
        return readTextLines(CheminResultatTable((travail / exemple).string()));
    }

    // The note of the example with the uniform line load Q on its main span
    // as the table's trials put it (line load 1 of the first variable case).
    std::string noteSous(const CasTable& c, double Q, const std::string& nom) {
        const auto copie = varianteProjet(dossier, source(dossier, c), nom, [Q](ProjectData& p) {
            // The table's trials combine G and Q with these factors.
            EXPECT_EQ(p.CombinaisonsELU[1].Facteurs[1], p.Coefficients.GammaGSup);
            EXPECT_EQ(p.CombinaisonsELU[1].Facteurs[2], p.Coefficients.GammaQ);
            CasDeCharges& variables = p.Chargements[2];
            variables.CasActif = -1;
            variables.XoLineiques(1, 1) = 0;
            variables.XeLineiques(1, 1) = p.Portees[1];
            variables.QoLineiques(1, 1) = Q;
            variables.QeLineiques(1, 1) = Q;
        });
        if (!copie)
            return {};
        EXPECT_EQ(dossier.zel({"/AUTO:" + copie->string()}), 0)
            << testing::PrintToString(dossier.erreurs());
        const std::string texte = noteDuProjet(*copie);
        EXPECT_FALSE(texte.empty()) << "no note for " << nom;
        return texte;
    }

    test::DossierProgramme dossier{{"OptionsResultats=001"}};
};

TEST_P(ExampleTable, TheLoadWrittenDesignsSatisfiedAndTwoPerCentMoreFails) {
    const CasTable& c = GetParam();
    const std::vector<std::string> lignes = table(c);
    ASSERT_EQ(lignes.size(), 4u);
    const ResultatTable charge = lireResultat(lignes);
    EXPECT_EQ(charge.statut, "OK");
    EXPECT_EQ(charge.code, c.code);
    ASSERT_GT(charge.Q, 0) << lignes[3];
    if (c.qMain > 0) {
        EXPECT_LE(charge.q, c.qMain * 1.003) << lignes[0];
        EXPECT_GE(charge.q, c.qMain * (1 - c.ecartMain)) << lignes[0];
    }
    EXPECT_GE(charge.Q, c.QAuMoins) << lignes[3];

    const std::string note = noteSous(c, charge.Q, "at-table-load.ZEL");
    EXPECT_FALSE(echoue(note)) << note;
    // 2 % more on q, all of it on the added load (gammaQ = 1.5).
    const std::string plus = noteSous(c, charge.Q + 0.02 * charge.q / 1.5, "above.ZEL");
    EXPECT_TRUE(echoue(plus)) << plus;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleTable,
    ::testing::Values(
        // Example 1, forks at the supports only: the bending resistance to
        // lateral-torsional buckling M_b,Rd = 130.6 kN.m (README 1.6) is met
        // by a uniform q_Ed = 8 x 130.6 / 6.0^2 = 29.02 kN/m; the table's
        // load replaces the offices' line load and counts the steel's
        // 1.35 x 0.560: 29.02 - 1.35 x 6.56 + 1.35 x 0.560 = 20.92 kN/m.
        // Code 4, lateral-torsional buckling of a steel beam.
        CasTable{"Steel_LTB_supports.ZEL", 4, 20.92, 0.01},
        CasTable{"Steel_third_point_restraints.ZEL", 4},
        CasTable{"Composite_deck_unpropped.ZEL", CodeCritere::Flexion},
        CasTable{"SlimFloor_GWX_internal.ZEL", CodeCritere::Flexion},
        // Example 8, the edge beam: Q on the span goes wholly to the floor
        // side, P = 37.395 + 1.5 Q per metre. At mid-span (README 8.7)
        // sigma_x = (40.727 + 1.5 Q) x 6.0^2 / 8 x (-8.187) / 16 490 and
        // sigma = P (6 x 10.0 / 1.05^2 - 1 / 1.05) (daN, cm), and
        // sqrt(sigma_x^2 + sigma^2 - sigma_x sigma) = fy = 3450 daN/cm2 at
        // Q = 8.619 daN/cm. The table counts P = g + W: the steel, 0.901,
        // and the slab 0.049 x 600 / 2:
        // q = 1.5 x 8.619 + 1.35 x (0.901 + 14.7) = 33.99 kN/m. Code 7, the
        // edge-beam check.
        CasTable{"SlimFloor_YLM_edge.ZEL", CodeCritere::PoutreDeRive, 33.99, 0.01},
        // A KZT type A, the T of an HE 400 B on a plate 500 x 20 over 4.5 m:
        // the design thickens the plate welds as the load asks (from 4.0 mm;
        // 4.5 mm under 1.2 x 65.386 kN/m added, ratio 0.986), so the weld's
        // ratio of 1.0 at the starting throat under 65.386 kN/m added is no
        // limit; the first check the design cannot mend is the stresses at
        // serviceability, code 5, near 85 kN/m added, which the runs at the
        // table's load and 2 % above bracket. At least 1.2 x 65.386 = 78.46.
        CasTable{"SlimFloor_KZT_A_4m5.ZEL", 5, 0, 0, true, 78.46}),
    [](const ::testing::TestParamInfo<CasTable>& info) {
        std::string nom = info.param.exemple;
        return nom.substr(0, nom.find('.'));
    });

}  // namespace
}  // namespace zel::exemples
