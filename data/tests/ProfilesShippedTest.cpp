// The shipped profile catalogue against its source table, and the source
// table's dimensions against its second transcription (the tabulated area
// and second moment of area) through the section mechanics.

#include "core/ProfileCatalogue.h"
#include "core/ProjectData.h"
#include "data/generator/Catalogues.h"
#include "mechanics/NewProject.h"
#include "mechanics/ProfileProperties.h"
#include "mechanics/tests/SectionFixtures.h"
#include "platform/headless/HeadlessPlatform.h"
#include "slimfloor/SectionGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel;
using namespace zel::catalogues;

namespace {

std::vector<ProfileRow> sourceRows() {
    return profileRows(
        SourceTable::read(std::string(ZEL_SOURCE_DIR) + "/data/catalogues/" + SourceProfils));
}

struct Picked {
    int lOk = 0;
    double ht = 0, bf = 0, tf = 0, tw = 0, rc = 0;
    BoundedArray<int> iDelivery, iStandard;
};

Picked pickShipped(const std::string& serie, const std::string& nom) {
    Picked p;
    RecupereProfileNewBase(ZEL_TEST_SHARE_DIR, serie, nom, p.lOk, p.ht, p.bf, p.tf, p.tw, p.rc,
                           p.iDelivery, p.iStandard);
    return p;
}

// The relative differences of the area and of Iy computed from the
// dimensions (cm) with the tabulated ones.
struct Agreement {
    double aire = 0, inertieY = 0;
    bool within(double tolerance) const {
        return std::abs(aire) <= tolerance && std::abs(inertieY) <= tolerance;
    }
};

Agreement agreementOf(double h, double b, double tw, double tf, double r, const ProfileRow& row) {
    ProfilAcier profil = profilLamine(h, b, tw, tf, r);
    CaracteristiquesProfil(profil, 0, 0, 1.0);
    return {profil.Aire / row.aire - 1, profil.InertieY / row.inertieY - 1};
}

Agreement agreementOf(const ProfileRow& row) {
    return agreementOf(row.h / 10, row.b / 10, row.tw / 10, row.tf / 10, row.r / 10, row);
}

}  // namespace

TEST(ProfilesShipped, ListsEverySeriesAndProfileOfTheSource) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    CatalogueProfils c;
    InitialiseNewCatalogue(ZEL_TEST_SHARE_DIR, c);
    EXPECT_TRUE(headless.messages.empty());
    EXPECT_EQ(c.ListeSeries, (std::vector<std::string>{"IPE", "HE"}));
    EXPECT_EQ(c.VersionCatalogueProfils, "1.00   ");
    EXPECT_EQ(std::vector<int>(c.CodesNormes.begin(), c.CodesNormes.end()),
              (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(c.NombreConditions, 1);
    EXPECT_EQ(c.TextesLivraison[c.NombreColonnes * 0 + 1],
              "Dimensions EN 10365, tolerances EN 10034");

    std::vector<std::string> listed;
    for (int i = 1; i <= c.NombreSeries; ++i)
        for (const ProfilCatalogue& p : c.Series[i].Profils) {
            listed.push_back(c.Series[i].Nom + "|" + p.Nom);
            EXPECT_EQ(p.DisponibiliteApplications[0], 1) << p.Nom;
            EXPECT_EQ(std::vector<int>(p.ValeursLivraison.begin(), p.ValeursLivraison.end()),
                      std::vector<int>{1});
            EXPECT_EQ(std::vector<int>(p.DisponibiliteNormes.begin(), p.DisponibiliteNormes.end()),
                      (std::vector<int>{1, 1, 1}));
        }
    std::vector<std::string> expected;
    for (const ProfileRow& row : sourceRows())
        expected.push_back(row.serie + "|" + row.nom);
    EXPECT_EQ(listed, expected);
}

TEST(ProfilesShipped, EveryProfileReadsBackInCentimetres) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    for (const ProfileRow& row : sourceRows()) {
        SCOPED_TRACE(row.nom);
        const Picked p = pickShipped(row.serie, row.nom);
        ASSERT_EQ(p.lOk, -1);
        // Stored as Singles in mm, taken as the table's decimals in cm (the
        // Single 12.7 mm is 1.27 cm, as the project file holds it).
        EXPECT_NEAR(p.ht, row.h / 10.0, 1e-12);
        EXPECT_NEAR(p.bf, row.b / 10.0, 1e-12);
        EXPECT_NEAR(p.tw, row.tw / 10.0, 1e-12);
        EXPECT_NEAR(p.tf, row.tf / 10.0, 1e-12);
        EXPECT_NEAR(p.rc, row.r / 10.0, 1e-12);
    }
    EXPECT_TRUE(headless.messages.empty());
}

// The catalogue's dimensions, as the chooser reads them, give the area and
// Iy tabulated for the section within 0.5 %.
TEST(ProfilesShipped, DimensionsGiveTheTabulatedAreaAndSecondMoment) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    for (const ProfileRow& row : sourceRows()) {
        const Picked p = pickShipped(row.serie, row.nom);
        const Agreement a = agreementOf(p.ht, p.bf, p.tw, p.tf, p.rc, row);
        EXPECT_TRUE(a.within(0.005)) << row.nom << ": A off by " << 100 * a.aire << " %, Iy by "
                                     << 100 * a.inertieY << " %";
    }
}

// The check is tight enough to catch the usual slips of a transcription.
TEST(ProfilesShipped, TheCheckCatchesAMistypedRow) {
    std::vector<ProfileRow> rows = sourceRows();
    auto row = [&rows](const std::string& nom) {
        for (const ProfileRow& r : rows)
            if (r.nom == nom)
                return r;
        throw std::runtime_error("no row " + nom);
    };
    struct Case {
        const char* what;
        ProfileRow row;
    } cases[] = {
        // For IPE 300, 2b = h: swapping tw and tf leaves the area as it was,
        // Iy falls by a third.
        {"IPE 300, tw and tf swapped", row("IPE 300")},
        {"HE 300 B, tw and tf swapped", row("HE 300 B")},
        {"IPE A 300, tw and tf swapped", row("IPE A 300")},
        {"IPE 400, h 400 typed 440", row("IPE 400")},
        {"HE 200 A, tf 10.0 typed 11.0", row("HE 200 A")},
        {"HE 600 M, b 305 typed 350", row("HE 600 M")},
    };
    std::swap(cases[0].row.tw, cases[0].row.tf);
    std::swap(cases[1].row.tw, cases[1].row.tf);
    std::swap(cases[2].row.tw, cases[2].row.tf);
    cases[3].row.h = 440;
    cases[4].row.tf = 11.0;
    cases[5].row.b = 350;
    for (const Case& c : cases)
        EXPECT_FALSE(agreementOf(c.row).within(0.005)) << c.what;
}

// The sections of the new-project defaults are catalogue profiles, under the
// series and names the defaults give them, with the same dimensions.
TEST(ProfilesShipped, HoldsTheProfilesOfTheDefaults) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    for (int typePoutre = 1; typePoutre <= 6; ++typePoutre) {
        ProjectData p;
        InitialiserProfil(p, typePoutre);
        const ProfilAcier& s = p.Profil;
        SCOPED_TRACE(s.Serie + " " + s.Nom);
        const Picked picked = pickShipped(s.Serie, s.Nom);
        ASSERT_EQ(picked.lOk, -1);
        EXPECT_NEAR(picked.ht, s.Hauteur, 1e-6);
        EXPECT_NEAR(picked.bf, s.Largeur, 1e-6);
        EXPECT_NEAR(picked.tf, s.EpaisseurSemelle, 1e-6);
        EXPECT_NEAR(picked.tw, s.EpaisseurAme, 1e-6);
        EXPECT_NEAR(picked.rc, s.RayonRaccord, 1e-6);
    }
}

// Every profile of the catalogue, as the chooser reads it, is an I-section
// the data check admits, whatever beam it is used in: the rules of the
// profile itself are the same for every beam type.
TEST(ProfilesShipped, EveryProfileKeepsTheRulesOfAnISection) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    for (const ProfileRow& row : sourceRows()) {
        const Picked p = pickShipped(row.serie, row.nom);
        ASSERT_EQ(p.lOk, -1) << row.nom;
        const ProfilAcier profil = profilLamine(p.ht, p.bf, p.tw, p.tf, p.rc);
        EXPECT_FALSE(RegleProfilEnfreinte(profil)) << row.nom;
        EXPECT_TRUE(VerifierGeometrieSection(1, profil, 0, PlatRenfort{}, ArmaturesEnrobage{}, 16, 0, 0))
            << row.nom;
    }
    // The sections of a new project of every type, with their plates.
    for (int typePoutre = 1; typePoutre <= 6; ++typePoutre) {
        ProjectData p;
        InitialiserProfil(p, typePoutre);
        InitialiserDalle(p, typePoutre);
        p.PoutreIntegree.LargeurAppui = 7;
        EXPECT_TRUE(VerifierGeometrieSection(typePoutre, p.Profil, p.PoutreIntegree.LargeurAppui, p.Renfort,
                                             p.ArmaturesPoutre, p.EpaisseurDalle, 0, 0))
            << typePoutre;
    }
}
