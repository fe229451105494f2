// The shipped steel-grade catalogue against its source table, against the
// second transcription of the EN 10025 tables in the section mechanics, and
// against the curves that projects already hold (new-project default and the
// conversion of old project files).

#include "core/ProjectData.h"
#include "core/ProjectFile.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "core/SteelGradeCatalogue.h"
#include "data/generator/Catalogues.h"
#include "mechanics/Materials.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::catalogues;

namespace {

struct Shipped {
    HeadlessPlatform headless;
    BaseAciers base;
    SteelGradeCatalogueContents source =
        steelGrades(SourceTable::read(std::string(ZEL_SOURCE_DIR) + "/data/catalogues/" +
                                      SourceAciers));
    Shipped() {
        ScopedPlatform installed(headless);
        InitialiseBaseAciers(ZEL_TEST_SHARE_DIR, base);
    }
    const CourbeReduction& curve(const std::string& nuance, const std::string& qualite,
                                 const std::string& norme) const {
        const CourbeReduction* c = chercherCourbe(base, nuance, qualite, norme);
        if (!c)
            throw std::runtime_error("no curve " + nuance + " " + qualite + " " + norme);
        return *c;
    }
    const CourbeReduction& curve(const SteelCurveRecord& row) const {
        return curve(row.nuance, row.qualite, row.norme);
    }
};

// The thickness (cm) in the middle of step i and at its upper end.
std::vector<double> thicknessesOf(const CourbeReduction& c, int i) {
    const double from = c.Paliers[i].Epaisseur;
    const double to = i < c.NombrePaliers ? c.Paliers[i + 1].Epaisseur : c.EpaisseurMax;
    return {(from + to) / 2, to};
}

}  // namespace

TEST(SteelGradesShipped, EveryCurveReadsBackAsItsSourceRow) {
    Shipped s;
    EXPECT_TRUE(s.headless.messages.empty());
    EXPECT_EQ(s.base.EtiquetteVersion, "v. 1.00   ");
    int curves = 0;
    for (int g = 1; g <= s.base.NombreNuances; ++g)
        for (int q = 1; q <= s.base.Nuances[g].NombreQualites; ++q)
            curves += s.base.Nuances[g].Qualites[q].NombreCourbes;
    EXPECT_EQ(curves, static_cast<int>(s.source.curves.size()));  // none dropped as a duplicate
    for (const SteelCurveRecord& row : s.source.curves) {
        SCOPED_TRACE(row.nuance + " " + row.qualite + " " + row.norme);
        const CourbeReduction& c = s.curve(row);
        EXPECT_EQ(c.CodeDisponibilite, 1);
        EXPECT_EQ(c.IndiceNorme, row.indiceNorme);
        EXPECT_DOUBLE_EQ(c.EpaisseurMax, row.epaisseurMaxMm / 10.0);  // mm to cm
        ASSERT_EQ(c.NombrePaliers, static_cast<int>(row.steps.size()));
        for (int i = 1; i <= c.NombrePaliers; ++i) {
            EXPECT_DOUBLE_EQ(c.Paliers[i].Epaisseur, row.steps[i - 1].fromMm / 10.0);
            EXPECT_EQ(c.Paliers[i].fy, row.steps[i - 1].fy);  // N/mm2 kept
            EXPECT_EQ(c.Paliers[i].fu, row.steps[i - 1].fu);
        }
    }
}

// The section mechanics hold their own transcription of EN 10025-2 Table 7
// (and of EN 10025-4 for S420 and S460): both must give the same fy and fu
// inside and at the end of every step.
TEST(SteelGradesShipped, ProductStandardCurvesAgreeWithTheSectionMechanics) {
    Shipped s;
    int compared = 0;
    for (const SteelCurveRecord& row : s.source.curves) {
        const bool secondTranscription =
            row.norme == "EN 10025-2" ||
            (row.norme == "EN 10025-4" && (row.nuance == "S420" || row.nuance == "S460"));
        if (!secondTranscription)
            continue;
        const CourbeReduction& c = s.curve(row);
        for (int i = 1; i <= c.NombrePaliers; ++i)
            for (double t : thicknessesOf(c, i)) {
                SCOPED_TRACE(row.nuance + " " + row.norme + " t = " + std::to_string(t) + " cm");
                EXPECT_EQ(LimiteElastiqueNorme(row.nuance, 1, t), 10 * c.Paliers[i].fy);
                EXPECT_EQ(ResistanceUltimeNorme(row.nuance, t), 10 * c.Paliers[i].fu);
                ++compared;
            }
    }
    EXPECT_GT(compared, 0);
}

// A few values read off the standards' tables, through the curve stepping of
// the mechanics (a bound belongs to the step below it).
TEST(SteelGradesShipped, ValuesOfTheStandardsTables) {
    Shipped s;
    struct Case {
        const char *nuance, *qualite, *norme;
        double t;  // cm
        double fy, fu;  // N/mm2
        const char* source;
    } cases[] = {
        {"S355", "JR/J0/J2/K2", "EN 10025-2", 1.6, 355, 470, "EN 10025-2 Table 7, t <= 16 mm"},
        {"S355", "JR/J0/J2/K2", "EN 10025-2", 2.5, 345, 470, "EN 10025-2 Table 7, 16 < t <= 40"},
        {"S235", "JR/J0/J2", "EN 10025-2", 12.0, 195, 350, "EN 10025-2 Table 7, 100 < t <= 150"},
        {"S275", "JR/J0/J2", "EN 10025-2", 7.0, 245, 410, "EN 10025-2 Table 7, 63 < t <= 80"},
        {"S355", "JR/J0/J2/K2", "EC3", 4.0, 355, 510, "EN 1993-1-1 Table 3.1, t <= 40 mm"},
        {"S355", "M/ML", "EC3", 4.5, 335, 450, "EN 1993-1-1 Table 3.1, 40 < t <= 80"},
        {"S460", "N/NL", "EC3", 1.0, 460, 540, "EN 1993-1-1 Table 3.1, t <= 40 mm"},
        {"S275", "N/NL", "EC3", 5.0, 255, 370, "EN 1993-1-1 Table 3.1, 40 < t <= 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ProfilAcier profil;
        profil.Courbe = s.curve(c.nuance, c.qualite, c.norme);
        EXPECT_EQ(LimiteElastiqueNuance(profil, c.t, 0), 10 * c.fy);
        EXPECT_EQ(ResistanceUltimeNuance(profil, c.t, 0), 10 * c.fu);
    }
}

// The grade list names the sub-grade J0 of EN 10025-2 with a zero on every
// row: S235 stands under one quality, holding its product-standard curve and
// its EN 1993-1-1 curve.
TEST(SteelGradesShipped, EveryRowWritesTheSubGradeJ0WithAZero) {
    Shipped s;
    for (const SteelCurveRecord& row : s.source.curves)
        EXPECT_EQ(row.qualite, QualiteNormalisee(row.qualite)) << row.nuance << " " << row.norme;
    ASSERT_EQ(s.base.Nuances[1].Nom, "S235");
    ASSERT_EQ(s.base.Nuances[1].NombreQualites, 1);
    EXPECT_EQ(s.base.Nuances[1].Qualites[1].Nom, "JR/J0/J2");
    EXPECT_EQ(s.base.Nuances[1].Qualites[1].NombreCourbes, 2);
}

// Projects converted from files before version 3.19 hold an "EC3" curve per
// grade: the catalogue holds the same curve under the same names.
TEST(SteelGradesShipped, HoldsTheCurvesOfConvertedProjects) {
    Shipped s;
    for (const char* nuance : {"S235", "S275", "S355", "S460"}) {
        SCOPED_TRACE(nuance);
        ProfilAcier profil;
        profil.Nuance = nuance;
        ConvertirNuanceAcier(profil);
        const CourbeReduction* c = chercherCourbe(s.base, nuance, profil.Qualite, profil.Norme);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(*c, profil.Courbe);
    }
}

// A new project's grade finds its row. Its first step keeps the fu of thin
// plate (510 N/mm2, EN 10025-2 Table 7 for t < 3 mm) from 3 to 16 mm, where
// the catalogue follows the table (470): the two differ in that value only.
TEST(SteelGradesShipped, HoldsTheRowOfTheNewProjectGrade) {
    Shipped s;
    ProjectData p;
    RunState run;
    Settings settings;
    InitialiserDonnees(p, run, settings);
    const ProfilAcier& profil = p.Profil;
    const CourbeReduction* c = chercherCourbe(s.base, profil.Nuance, profil.Qualite, profil.Norme);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Nom, profil.Courbe.Nom);
    EXPECT_EQ(c->IndiceNorme, profil.Courbe.IndiceNorme);
    EXPECT_EQ(c->EpaisseurMax, profil.Courbe.EpaisseurMax);
    ASSERT_EQ(c->NombrePaliers, profil.Courbe.NombrePaliers);
    for (int i = 1; i <= c->NombrePaliers; ++i) {
        EXPECT_EQ(c->Paliers[i].Epaisseur, profil.Courbe.Paliers[i].Epaisseur) << i;
        EXPECT_EQ(c->Paliers[i].fy, profil.Courbe.Paliers[i].fy) << i;
    }
    EXPECT_EQ(c->Paliers[1].fu, 470);
}
