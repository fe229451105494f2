// Echo of the partial factors, of the combinations and of the vibration
// heading, line by line. The combination expressions are written by hand from
// their rule: each factor (ultimate and fire always, a serviceability factor
// other than 1) followed by the symbol of its case, the accompanying case
// with its psi factor in brackets.
#include "driver/InputEcho.h"

#include "EchoFixture.h"

namespace zel {
namespace {

// Distinct values, so that each factor is seen in its own place.
ProjectData facteurs(int typePoutre) {
    ProjectData p;
    p.TypePoutre = typePoutre;
    CoefficientsPartiels& c = p.Coefficients;
    c.GammaGSup = 1.35;
    c.GammaGInf = 1.0;
    c.GammaQ = 1.5;
    c.GammaM0 = 1.0;
    c.GammaM1 = 1.1;
    c.GammaM2 = 1.25;
    c.GammaC = 1.5;
    c.GammaV1 = 1.25;
    c.GammaV2 = 1.2505;
    c.GammaS = 1.15;
    c.GammaAP = 1.05;
    c.GammaMfi = 1.0;
    c.GammaMfis = 1.02;
    c.GammaMfic = 1.03;
    return p;
}

const Lignes Debut = {
    "\\G\\LT134\\l\\g", "",
    "\\T05T135\\T30\\Pg\\p\\-G.sup\\= \\T34=  1.35\\T45T137\\T75\\Pg\\p\\-M0\\= \\T79=  1.00", "",
    "\\T30\\Pg\\p\\-G.inf\\= \\T34=  1.00\\T45T138\\T75\\Pg\\p\\-M1\\= \\T79=  1.10", ""};
const std::string GammaQ = "\\T05T136\\T30\\Pg\\p\\-Q\\= \\T34=  1.50";
const std::string GammaC = "\\T45T141\\T75\\Pg\\p\\-c\\= \\T79=  1.50";
const std::string GammaS = "\\T45T142\\T75\\Pg\\p\\-s\\= \\T79=  1.15";
const std::string GammaM2 = "\\T45T140\\T75\\Pg\\p\\-M2\\= \\T79=  1.25";
const std::string GammaMfi = "\\T45T139\\T75\\Pg\\p\\-M,fi\\= \\T79=  1.00";

TEST_F(EchoTest, PartialFactorsOfEachBeamKind) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        Lignes attendu;
    };
    // gamma_V1 and gamma_V2 differ by 0.0005: one line.
    ProjectData mixte = facteurs(2);
    // 1.25 and 1.30: both, with their equations; a deck adds gamma_ap, a plate gamma_M2.
    ProjectData mixteFeu = facteurs(2);
    mixteFeu.DonneesFeu.CalculFeu = -1;
    mixteFeu.Coefficients.GammaV2 = 1.3;
    mixteFeu.TypeDalle = 2;
    mixteFeu.Renfort.RenfortPresent = -1;
    ProjectData acierFeu = facteurs(1);
    acierFeu.DonneesFeu.CalculFeu = -1;
    ProjectData enrobee = facteurs(1);
    enrobee.PoutreEnrobee = -1;

    const Cas cas[] = {
        {"steel beam", facteurs(1), plus(Debut, {GammaQ, "", ""})},
        {"composite beam", mixte,
         plus(Debut, {GammaQ + GammaC, "", GammaS, "",
                      "\\T45T143\\T75\\Pg\\p\\-v\\= \\T79=  1.25", "", ""})},
        {"composite beam with fire, deck and plate", mixteFeu,
         plus(Debut, {GammaQ + GammaMfi,
                      "\\T45T139\\T75\\Pg\\p\\-M,fis\\= \\T79=  1.02",
                      "\\T45T139\\T75\\Pg\\p\\-M,fic\\= \\T79=  1.03",
                      GammaC, "", GammaS, "",
                      "\\T45T143 (EN 1994-1-1 Eq. 6.18)\\T75\\Pg\\p\\-v\\= \\T79=  1.25", "",
                      "\\T45T143 (EN 1994-1-1 Eq. 6.19)\\T75\\Pg\\p\\-v\\= \\T79=  1.30", "",
                      GammaM2, "",
                      "\\T45T144\\T75\\Pg\\p\\-ap\\= \\T79=  1.05", "", ""})},
        {"steel beam with fire", acierFeu, plus(Debut, {GammaQ + GammaMfi, "", "", ""})},
        {"encased steel beam", enrobee, plus(Debut, {GammaQ + GammaC, "", GammaS, "", ""})},
        {"slim-floor beam", facteurs(3), plus(Debut, {GammaQ, "", GammaM2, "", ""})},
        {"YLM beam", facteurs(6), plus(Debut, {GammaQ, "", ""})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        NoteCoefficientsPartiels(note, textes_, c.projet);
        verifier(note, c.attendu);
    }
}

void rangee(BoundedArray<Combinaison>& table, int j, double f1, double f2, double f3) {
    table[j].Active = -1;
    table[j].Facteurs[1] = f1;
    table[j].Facteurs[2] = f2;
    table[j].Facteurs[3] = f3;
}

// The three load cases active; psi0 0.70 for both variable cases, psi1 of
// the first 0.50, psi2 of the second 0.30.
ProjectData combinaisons(int typePoutre) {
    ProjectData p;
    p.TypePoutre = typePoutre;
    p.Portees[1] = 600;
    for (int i = 1; i <= 3; ++i)
        p.Chargements[i].CasActif = -1;
    p.Chargements[2].Psi0 = 0.7;
    p.Chargements[3].Psi0 = 0.7;
    p.Chargements[2].Psi1 = 0.5;
    p.Chargements[3].Psi2 = 0.3;
    rangee(p.CombinaisonsConstruction, 1, 1.35, 1.5, 0);
    rangee(p.CombinaisonsELS, 1, 1, 1, 1);
    return p;
}

TEST_F(EchoTest, ActiveCombinationsAndLoadArrangements) {
    // Composite beam, not propped, fire asked, a left cantilever; ULS rows 1
    // and 3 active (the third factor of row 3 is 0 and drops its term).
    ProjectData p = combinaisons(2);
    p.Portees[0] = 150;
    p.DonneesFeu.CalculFeu = -1;
    rangee(p.CombinaisonsELU, 1, 1.35, 1.5, 1.5);
    rangee(p.CombinaisonsELU, 3, 1.0, 1.5, 0);
    rangee(p.CombinaisonsFEU, 1, 1, 1, 1);
    std::ostringstream note;
    NoteCombinaisons(note, textes_, p);
    verifier(note,
             {"\\G\\LT145\\l\\g", "",
              "\\T10\\GT146\\g\\T45 1.35 G +  1.50 Q\\-c\\=", "", "",
              "\\T10\\GT147\\g\\T45 1.35 G +  1.50 Q\\-1\\= +  1.50 (\\Py\\p\\-0\\= =  0.70) Q\\-2\\=",
              "",
              "\\T45 1.00 G +  1.50 Q\\-1\\=", "",
              "",
              "\\T10\\GT148\\g\\T45 1.00 G +  1.00 (\\Py\\p\\-1,1\\= =  0.50) Q\\-1\\= +  1.00 "
              "(\\Py\\p\\-2,2\\= =  0.30) Q\\-2\\=",
              "", "",
              // Serviceability factors of 1 are not written; + R for shrinkage.
              "\\T10\\GT149\\g\\T45 G + R +  Q\\-1\\= +  (\\Py\\p\\-0\\= =  0.70) Q\\-2\\=", "", "",
              "\\G\\LT150\\l\\g :\\T45T151 1\\T65T152", "",
              "\\T45T151 2\\T65T153", "",
              "\\T45T151 3\\T65T154", ""});
}

TEST_F(EchoTest, CombinationsOfASteelBeamWithoutActiveUltimateRow) {
    // No construction row for a steel beam, nor for a fully propped
    // composite one; the ULS heading stands alone; no cantilever, no
    // arrangements.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        ProjectData p = combinaisons(type);
        p.Etaiement.TypeEtaiement = 1;
        rangee(p.CombinaisonsELS, 1, 1, 1, 0);
        std::ostringstream note;
        NoteCombinaisons(note, textes_, p);
        verifier(note, {"\\G\\LT145\\l\\g", "", "\\T10\\GT147\\g",
                        std::string("\\T10\\GT149\\g\\T45 G") + (type == 2 ? " + R" : "") +
                            " +  Q\\-1\\=",
                        "", ""});
    }
}

TEST_F(EchoTest, VibrationHeadingOnlyWhenAsked) {
    ProjectData p;
    std::ostringstream sans;
    NoteVibrations(sans, textes_, p);
    EXPECT_EQ(sans.str(), "");
    p.DonneesHIVOSS.ApplicationHIVOSS = -1;
    std::ostringstream avec;
    NoteVibrations(avec, textes_, p);
    verifier(avec, {"\\G\\LT155\\l\\g", ""});
}

}  // namespace
}  // namespace zel
