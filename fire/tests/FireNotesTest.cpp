// The fire note writers line by line against lines written by hand from the
// note layout, on fire texts whose text n reads "T<n>".

#include "fire/FireNotes.h"

#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <sstream>
#include <string>
#include <vector>

using namespace zel;

namespace {

TextesFeu textesNumerotes() {
    TextesFeu t;
    for (int n = 1; n <= NombreTextesFeu; ++n)
        t.Textes[n] = "T" + std::to_string(n);
    return t;
}

const TextesFeu T = textesNumerotes();
const MotsNoteFeu Mots{"Temps", "minute", "Not in the catalogue: $", "Welds", "Fails: $"};

std::vector<std::string> lignes(const std::string& note) {
    std::vector<std::string> v;
    size_t debut = 0;
    for (size_t fin; (fin = note.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        v.push_back(note.substr(debut, fin - debut));
    EXPECT_EQ(debut, note.size()) << "the note ends with a line end";
    return v;
}

// A catalogue of one spray with durations 30, 60, 90 and 120 min.
CatalogueProduitsProtection produitsEssai() {
    CatalogueProtection c;
    for (int d : {30, 60, 90, 120}) {
        ProduitProtection p;
        p.TypeProduit = ProduitFlocage;
        p.Duree = d;
        p.Nom = "Spray";
        p.Temperatures = {500};
        p.Massivetes = {100};
        p.Epaisseurs = {20};
        c.Produits.push_back(p);
    }
    return CatalogueProduitsProtection(c);
}

ParametresFeu feuAcier() {
    ParametresFeu f;
    f.CalculFeu = -1;
    f.ChoixMethode = 1;
    f.EpaisseurProtection = 25;
    f.DureeExigee = "R60";
    f.MateriauProtection = "Perlite";
    f.TypeMateriau = 0;
    f.OrigineMateriau = 0;
    f.ConfigProtection = 0;
    return f;
}

EtatFeu etatAcier() {
    EtatFeu e;
    e.TemperatureCritiqueMin = 585;
    e.TemperatureAcierFeu = 540;
    e.Kappa1Feu = 0.7;
    e.Kappa2Feu = 1;
    e.ReductionsPartiesFeu[0] = 0.655;
    e.TemperaturesClassesFeu[0] = 400;
    e.TemperaturesClassesFeu[1] = 480;
    e.TemperaturesClassesFeu[2] = 530;
    return e;
}

ResultatsFeu resultatsAcier() {
    ResultatsFeu r;
    r.MEdPlus = 200000, r.MEdMoins = 0;
    r.GammaM = 0.8, r.xM = 400, r.MRdPlus = 250000, r.MRdMoins = 0;
    r.GammaV = 0.3, r.xV = 0, r.VRd = 400000;
    r.GammaMV = 0.85, r.xMV = 350, r.MVRdPlus = 240000, r.MVRdMoins = 0;
    r.MbRd = 200000, r.GammaLT = 1.00011;
    r.ksh = 0.7, r.Massivite = 180;
    r.Duree = 62;
    return r;
}

std::vector<std::string> noteAcier(const ParametresFeu& f, const EtatFeu& e, const ResultatsFeu& r,
                                   int typeDalle = 0, int maintienContinu = 0, int dallePresente = -1) {
    std::ostringstream note;
    NoteResultatsFeu(note, T, Mots, {1, typeDalle, 0, maintienContinu, dallePresente, f}, e, produitsEssai(), r);
    return lignes(note.str());
}

}  // namespace

TEST(NoteResultatsFeu, SteelBeamWithAnImposedGenericSpray) {
    // k_E,theta at 540 degC: 0.60 - 0.4 (0.60 - 0.31) = 0.484 (EN 1993-1-2 Table 3.1).
    const std::vector<std::string> attendu = {
        "\\T08\\GT85\\g\\T55 585 °C\\t",
        "",
        "\\T08\\GT10\\g (Perlite)",
        "\\T55 25.0 mm",
        "",
        "\\T08\\GT11\\g\\T55 62 T33 \\g (\\g \\Pq\\p \\-a\\= =  540 °C)\\t\\g",
        "",
        "\\T08\\GT30\\g",
        "",
        "\\T08T29 =  180 m\\+-1\\=",
        "",
        "\\T08k\\-sh\\= =  1.00",
        "",
        "\\D15\\GTemps\\t \\D30T31 (°C)\\t\\g",
        "",
        "\\D1515\\t\\D30 400\\t",
        "",
        "\\D1530\\t\\D30 480\\t",
        "",
        "\\D1560\\t\\D30 530\\t",
        "",
        "",
        "",
        "\\T08\\Pk\\p\\-1\\= =\\D23 0.70\\t ",
        "",
        "\\T08\\Pk\\p\\-2\\= =\\D23 1.00\\t ",
        "",
        "\\T08k\\-y,\\Pq\\p\\= =\\D23 0.655\\t ",
        "",
        "\\T08k\\-E,\\Pq\\p\\= =\\D23 0.484\\t ",
        "",
        "\\T08M\\-fi,Rd,max\\=(+) =\\D23 250.00\\t kN.m\\T55\\PG\\p\\-M,fi\\= =\\D66 0.800\\t\\T70OK\\T75(x =  4.000 m)",
        "",
        "\\T08V\\-fi,Rd,max\\= =\\D23 400.00\\t\\g kN\\T55\\PG\\p\\-V,fi\\= =\\D66 0.300\\t\\T70OK\\T75(x =  0.000 m)",
        "",
        "\\T55\\PG\\p\\-MV,fi\\= =\\D66 0.850\\t\\T70OK\\T75(x =  3.500 m)",
        "",
        "\\T08M\\-b,fi,Rd\\= =\\D23 200.00\\t kN.m\\T55\\PG\\p\\-fi,LT\\= =\\D66 1.000\\t\\G\\T70> 1 !\\g",
        "",
        "",
    };
    EXPECT_EQ(noteAcier(feuAcier(), etatAcier(), resultatsAcier()), attendu);
}

TEST(NoteResultatsFeu, StepsThatChangeWithTheCase) {
    struct Cas {
        const char* nom;
        std::function<void(ParametresFeu&, EtatFeu&, ResultatsFeu&)> edition;
        int typeDalle, maintien;
        std::vector<std::string> presentes, absentes;
    } cas[] = {
        {"class 1 and 4 texts with K for 3 faces protected",
         [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) { r.ClasseSection = 1; }, 0, 0,
         {"\\T08\\IT21, T90\\i\\=\\t"}, {}},
        {"class 0: no class line, the kappas and k_y",
         [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) { r.ClasseSection = 0; }, 0, 0,
         {"\\T08\\Pk\\p\\-1\\= =\\D23 0.70\\t ", "\\T08k\\-y,\\Pq\\p\\= =\\D23 0.655\\t "},
         {"\\T08\\IT21, T90\\i\\=\\t", "\\T08\\IT21, T91\\i\\=\\t", "\\T08\\IT21, T92\\i\\=\\t"}},
        {"class 2", [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) { r.ClasseSection = 2; }, 0, 0,
         {"\\T08\\IT21, T91\\i\\=\\t"}, {}},
        {"class 3", [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) { r.ClasseSection = 3; }, 0, 0,
         {"\\T08\\IT21, T92\\i\\=\\t"}, {}},
        {"method 2 keeps a stored thickness out of the note: bare steel, its own k_sh",
         [](ParametresFeu& f, EtatFeu&, ResultatsFeu& r) { f.ChoixMethode = 2, r.ClasseSection = 1; }, 0, 0,
         {"\\T08\\IT22, T90\\i\\=\\t", "\\T08k\\-sh\\= =  0.70"},
         {"\\T08\\GT10\\g (Perlite)", "\\T55 25.0 mm"}},
        {"class 4: k_p0.2 and no kappa",
         [](ParametresFeu& f, EtatFeu&, ResultatsFeu& r) { r.ClasseSection = 4; f.ConfigProtection = 1; }, 0, 0,
         {"\\T08\\IT23, T93, T94\\i\\=\\t", "\\T08k\\-p0.2,\\Pq\\p\\= =\\D23 0.655\\t "},
         {"\\T08\\Pk\\p\\-1\\= =\\D23 0.70\\t "}},
        {"a steel deck, 3 faces", [](ParametresFeu&, EtatFeu&, ResultatsFeu&) {}, 2, 0,
         {"\\T08\\IT24\\i\\t", "\\T08\\IT25\\i\\t"}, {"\\T08\\IT26\\i\\t"}},
        {"continuous restraint: no k_E nor buckling", [](ParametresFeu&, EtatFeu&, ResultatsFeu&) {}, 0, -1,
         {}, {"\\T08k\\-E,\\Pq\\p\\= =\\D23 0.484\\t "}},
        {"a ratio of 1.0001 is OK",
         [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) { r.GammaV = 1.0001; }, 0, 0,
         {"\\T08V\\-fi,Rd,max\\= =\\D23 400.00\\t\\g kN\\T55\\PG\\p\\-V,fi\\= =\\D66 1.000\\t\\T70OK\\T75(x =  0.000 m)"},
         {}},
        {"a ratio of 1.00011 is not",
         [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) { r.GammaM = 1.00011; }, 0, 0,
         {"\\T08M\\-fi,Rd,max\\=(+) =\\D23 250.00\\t kN.m\\T55\\PG\\p\\-M,fi\\= =\\D66 1.000\\t\\T70\\G> 1 !\\g\\T75(x =  4.000 m)"},
         {}},
        {"a hogging line with the shear abscissa, MV hogging on the ratio line",
         [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) {
             r.MEdMoins = -100000, r.MRdMoins = -150000, r.xV = 750, r.MVRdMoins = -300000;
         },
         0, 0,
         {"\\T08M\\-fi,Rd,max\\=(+) =\\D23 250.00\\t kN.m\\T30M\\-fi,Rd,max\\=(-) =\\D45 -150.00\\t kN.m (x =  7.500 m);",
          "\\T55\\PG\\p\\-M,fi\\= =\\D66 0.800\\t\\T70OK\\T75(x =  4.000 m)",
          "\\T55\\PG\\p\\-MV,fi\\= =\\D66 0.850\\t\\T70OK\\T08M\\-V,fi,Rd,max\\=(-) =\\D23 -300.00\\t kN.m\\T75(x =  3.500 m)"},
         {}},
        {"a simply supported beam: no hogging resistance where no hogging moment acts",
         [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) { r.MRdMoins = -81560, r.MVRdMoins = -300000; }, 0, 0,
         {"\\T08M\\-fi,Rd,max\\=(+) =\\D23 250.00\\t kN.m\\T55\\PG\\p\\-M,fi\\= =\\D66 0.800\\t\\T70OK\\T75(x =  4.000 m)",
          "\\T55\\PG\\p\\-MV,fi\\= =\\D66 0.850\\t\\T70OK\\T75(x =  3.500 m)"},
         {}},
        {"a beam in hogging only: no sagging resistance",
         [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) {
             r.MEdPlus = 0, r.MEdMoins = -100000, r.MRdMoins = -150000, r.xV = 0;
         },
         0, 0, {"\\T30M\\-fi,Rd,max\\=(-) =\\D45 -150.00\\t kN.m (x =  0.000 m);"}, {}},
        {"a duration below 15 min: one row",
         [](ParametresFeu&, EtatFeu&, ResultatsFeu& r) { r.Duree = 12; }, 0, 0,
         {"\\D15 12\\t\\D30 540\\t"}, {"\\D1515\\t\\D30 400\\t"}},
        {"method 0 without thickness found",
         [](ParametresFeu& f, EtatFeu&, ResultatsFeu& r) { f.ChoixMethode = 0; r.EpaisseurTrouvee = 0.00001; }, 0, 0,
         {"\\T08\\GT7 R60\\g\\T55T8", "\\T08k\\-sh\\= =  0.70"}, {}},
        {"method 0, paint found, mm x 1000",
         [](ParametresFeu& f, EtatFeu&, ResultatsFeu& r) {
             f.ChoixMethode = 0, f.TypeMateriau = 1, r.EpaisseurTrouvee = 1.234;
         },
         0, 0, {"\\T08\\GT7 R60\\g 1234 \\Pm\\pm\\t", "\\T08(Perlite)"}, {}},
        {"method 1, imposed paint in micrometres",
         [](ParametresFeu& f, EtatFeu&, ResultatsFeu&) { f.TypeMateriau = 1, f.EpaisseurProtection = 800; }, 0, 0,
         {"\\T55 800 \\Pm\\p m"}, {}},
        {"commercial rows: '< ' marks, durations beyond the one reached left out",
         [](ParametresFeu& f, EtatFeu& e, ResultatsFeu& r) {
             f.OrigineMateriau = 1, f.MateriauProtection = "spray", f.FabricantProtection = "Maker";
             e.TemperaturesClassesFeu[0] = 450, e.TemperaturesClassesFeu[1] = 0;
             e.TemperaturesClassesFeu[2] = 610, e.ClassesHorsTableProduit[2] = 1;
             r.Duree = 90;
         },
         0, 0, {"\\T08\\GT10\\g (spray - Maker)", "\\D1530\\t\\D30 450\\t", "\\D1590\\t\\D30<  610\\t"},
         {"\\D1560\\t\\D30 0\\t", "\\D15120\\t\\D30 0\\t"}},
        {"a commercial product not applied: the bare run's standard durations",
         [](ParametresFeu& f, EtatFeu&, ResultatsFeu&) {
             f.OrigineMateriau = 1, f.MateriauProtection = "Spray", f.EpaisseurProtection = 0;
         },
         0, 0, {"\\D1515\\t\\D30 400\\t", "\\D1530\\t\\D30 480\\t", "\\D1560\\t\\D30 530\\t"},
         {"\\D1530\\t\\D30 400\\t", "\\D1560\\t\\D30 480\\t"}},
        {"method 0 with no thickness needed under a commercial product: standard durations",
         [](ParametresFeu& f, EtatFeu&, ResultatsFeu& r) {
             f.ChoixMethode = 0, f.OrigineMateriau = 1, f.MateriauProtection = "Spray";
             r.EpaisseurTrouvee = 0;
         },
         0, 0, {"\\D1515\\t\\D30 400\\t"}, {"\\D1530\\t\\D30 400\\t"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ParametresFeu f = feuAcier();
        EtatFeu e = etatAcier();
        ResultatsFeu r = resultatsAcier();
        c.edition(f, e, r);
        const std::vector<std::string> note = noteAcier(f, e, r, c.typeDalle, c.maintien);
        for (const std::string& l : c.presentes)
            EXPECT_NE(std::find(note.begin(), note.end(), l), note.end()) << l;
        for (const std::string& l : c.absentes)
            EXPECT_EQ(std::find(note.begin(), note.end(), l), note.end()) << l;
        const bool buckling = std::any_of(note.begin(), note.end(), [](const std::string& l) {
            return l.rfind("\\T08M\\-b,fi,Rd", 0) == 0;
        });
        EXPECT_EQ(buckling, c.maintien == 0);
    }
}

TEST(NoteResultatsFeu, DeckRemarksOnlyForASteelBeamUnderADeck) {
    // A new project's slab type is the deck: a steel beam without a slab keeps
    // it, and must not be told its flange is covered by a deck.
    const auto remarques = [](int dallePresente, int configProtection) {
        ParametresFeu f = feuAcier();
        f.ConfigProtection = configProtection;
        const std::vector<std::string> note = noteAcier(f, etatAcier(), resultatsAcier(), 2, 0, dallePresente);
        std::vector<std::string> trouvees;
        for (const char* l : {"\\T08\\IT24\\i\\t", "\\T08\\IT25\\i\\t", "\\T08\\IT26\\i\\t"})
            if (std::find(note.begin(), note.end(), l) != note.end())
                trouvees.push_back(l);
        return trouvees;
    };
    EXPECT_EQ(remarques(-1, 0), (std::vector<std::string>{"\\T08\\IT24\\i\\t", "\\T08\\IT25\\i\\t"}));
    EXPECT_EQ(remarques(-1, 1), (std::vector<std::string>{"\\T08\\IT26\\i\\t"}));
    EXPECT_TRUE(remarques(0, 0).empty());
    EXPECT_TRUE(remarques(0, 1).empty());
}

TEST(NoteResultatsFeu, ABoardProductListsTheDurationsOfItsBoards) {
    // A board and a paint of one name: the rows follow the board's durations
    // (30 and 60 min), read with the kind the heating used.
    CatalogueProtection c;
    const std::pair<int, int> records[] = {{ProduitCaisson, 30}, {ProduitCaisson, 60}, {ProduitPeinture, 15}};
    for (const auto& [type, duree] : records) {
        ProduitProtection p;
        p.TypeProduit = type;
        p.Duree = duree;
        p.Nom = "Panel";
        p.Temperatures = {500};
        p.Massivetes = {100};
        p.Epaisseurs = {20};
        c.Produits.push_back(p);
    }
    ParametresFeu f = feuAcier();
    f.TypeMateriau = 2, f.OrigineMateriau = 1, f.MateriauProtection = "Panel";
    EtatFeu e = etatAcier();
    std::ostringstream note;
    NoteResultatsFeu(note, T, Mots, {1, 0, 0, 0, -1, f}, e, CatalogueProduitsProtection(c), resultatsAcier());
    const std::vector<std::string> l = lignes(note.str());
    EXPECT_NE(std::find(l.begin(), l.end(), "\\D1530\\t\\D30 400\\t"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "\\D1560\\t\\D30 480\\t"), l.end());
    EXPECT_EQ(std::find(l.begin(), l.end(), "\\D1515\\t\\D30 400\\t"), l.end());
}

TEST(NoteResultatsFeu, EachFailureTextByItsFlags) {
    struct Cas {
        int methode, origine;
        int duree, temperature, massivete, epaisseurValide, surMin;
        const char* texte;
    } cas[] = {
        {0, 0, -1, -1, -1, -1, -1, "T9"},  {0, 1, 0, 0, 0, -1, -1, "T15"},
        {0, 1, -1, 0, 0, -1, -1, "T14"},   {0, 1, -1, -1, 0, -1, -1, "T16"},
        {0, 1, -1, -1, -1, -1, -1, "T17"}, {1, 0, -1, -1, -1, 0, 0, "T12"},
        {1, 1, -1, -1, -1, -1, 0, "T18"},  {1, 1, -1, -1, -1, 0, 0, "T20"},
        {1, 1, -1, -1, -1, 0, -1, "T19"},
    };
    // A commercial product the catalogue holds (its failures are its own),
    // then one it does not hold: a failure of a product's range or durations
    // names it instead.
    for (const char* produit : {"Spray", "Absent"}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(produit) + ": " + c.texte);
            ParametresFeu f = feuAcier();
            f.ChoixMethode = c.methode, f.OrigineMateriau = c.origine;
            if (c.origine == 1)
                f.MateriauProtection = produit;
            EtatFeu e;
            e.ProduitDureeValide = c.duree, e.ProduitTemperatureValide = c.temperature;
            e.ProduitMassiveteValide = c.massivete, e.ProduitEpaisseurValide = c.epaisseurValide;
            e.ProduitEpaisseurSurMin = c.surMin;
            ResultatsFeu r;
            r.Echec = -1;
            const bool absent = c.origine == 1 && std::string(produit) == "Absent" &&
                                (c.duree == 0 || c.epaisseurValide == 0);
            const std::string texte =
                absent ? "Not in the catalogue: \"Absent\"" : std::string(c.texte);
            EXPECT_EQ(noteAcier(f, e, r), (std::vector<std::string>{"\\T08\\G" + texte + "\\g", "", ""}));
        }
    }
}

TEST(NoteResultatsFeu, CompositeBeamOnAPerpendicularDeck) {
    ParametresFeu f = feuAcier();
    f.ChoixMethode = 0;
    f.TypeMateriau = 1;
    f.OrigineMateriau = 1;
    f.MateriauProtection = "Coat";
    f.FabricantProtection = "Maker";
    EtatFeu e;
    for (int i = 0; i < 3; ++i) {
        e.MassivetesPartiesFeu[i + 1] = 200 + 50 * i;
        e.TemperaturesPartiesFeu[i] = 610 - 100 * i;
        e.ReductionsPartiesFeu[i] = 0.4 + 0.2 * i;
    }
    ResultatsFeu r = resultatsAcier();
    r.EpaisseurTrouvee = 1.234;
    r.Duree = 95;
    r.MEdMoins = -100000;
    r.MRdMoins = -150000;
    r.xV = 750;
    std::ostringstream note;
    NoteResultatsFeu(note, T, Mots, {2, 2, 1, 0, -1, f}, e, produitsEssai(), r);
    const std::vector<std::string> attendu = {
        "\\T08\\GT7 R60\\g 1234 \\Pm\\pm\\t",
        "\\T08(Coat - Maker)",
        "",
        "\\T08\\IT63\\i",
        "",
        "\\T08\\GT30\\g",
        "",
        "\\D30\\GT29 (m\\+-1\\=)\\t\\D45T31 (°C)\\t T32  95 T33\\t\\D60T89\\g",
        "\\T08T34\\t\\D30 200\\t\\D45 610\\t\\D60 0.400\\t",
        "\\T08T35\\t\\D30 250\\t\\D45 510\\t\\D60 0.600\\t",
        "\\T08T36\\t\\D30 300\\t\\D45 410\\t\\D60 0.800\\t",
        "",
        "\\T08k\\-sh\\= =  1.00",
        "",
        "",
        "\\T08M\\-fi,Rd,max\\=(+) =\\D23 250.00\\t kN.m\\T30M\\-fi,Rd,max\\=(-) =\\D45 -150.00\\t kN.m (x =  7.500 m);",
        "\\T55\\PG\\p\\-M,fi\\= =\\D66 0.800\\t\\T70OK\\T75(x =  4.000 m)",
        "",
        "\\T08V\\-fi,Rd,max\\= =\\D23 400.00\\t\\g kN\\T55\\PG\\p\\-V,fi\\= =\\D66 0.300\\t\\T70OK\\T75(x =  7.500 m)",
        "",
        "\\T55\\PG\\p\\-MV,fi\\= =\\D66 0.850\\t\\T70OK\\T75(x =  3.500 m)",
        "",
        "",
    };
    EXPECT_EQ(lignes(note.str()), attendu);

    // Without protection: the exposure is told, 3 faces with method 0.
    f.ChoixMethode = 1;
    f.EpaisseurProtection = 0;
    std::ostringstream sans;
    NoteResultatsFeu(sans, T, Mots, {2, 2, 1, 0, -1, f}, e, produitsEssai(), r);
    const std::vector<std::string> l = lignes(sans.str());
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], "\\T08\\GT87\\g\\T55 3\\t");
    EXPECT_EQ(l[2], "\\T08\\GT11\\g\\T55 95 T33 \\g");
    f.ChoixMethode = 0;
    r.EpaisseurTrouvee = 0;
    f.ConfigProtection = 1;
    std::ostringstream zero;
    NoteResultatsFeu(zero, T, Mots, {2, 2, 1, 0, -1, f}, e, produitsEssai(), r);
    EXPECT_EQ(lignes(zero.str())[0], "\\T08\\GT87\\g (\\IT88\\i)\\T55 4\\t");
}

TEST(NoteResultatsFeu, ACompositeBeamUnderABoardHasOneRow) {
    ParametresFeu f = feuAcier();
    f.TypeMateriau = 2;  // board, 25 mm imposed
    EtatFeu e;
    e.FacteurMassivete = 139;  // the box factor of the heating
    e.TemperaturesPartiesFeu[0] = 480;
    e.ReductionsPartiesFeu[0] = 0.86;
    std::ostringstream note;
    NoteResultatsFeu(note, T, Mots, {2, 0, 0, 0, -1, f}, e, produitsEssai(), resultatsAcier());
    const std::vector<std::string> l = lignes(note.str());
    const auto ligne = std::find(l.begin(), l.end(), "\\D30\\GT29 (m\\+-1\\=)\\t\\D45T31 (°C)\\t T32  62 T33\\t\\D60T89\\g");
    ASSERT_NE(ligne, l.end());
    EXPECT_EQ(*(ligne + 1), "\\T08T45\\D30 139\\t\\D45 480\\t\\D60 0.860");
    EXPECT_EQ(*(ligne + 2), "");
    EXPECT_EQ(*(ligne + 3), "\\T08k\\-sh\\= =  1.00");
}

TEST(NoteResultatsFeuEnrobee, TheEncasedBlockAndItsVerdicts) {
    std::ostringstream note;
    // M+ 1.2E6 daN.cm = 120 kN.m, M- -5E5 daN.cm, V 30000 daN = 300 kN.
    NoteResultatsFeuEnrobee(note, T, "R90", 0.95, 375, 1.2, 0, -1, 1.2e6, -5e5, 30000, 130000, -80000, 250000);
    const std::vector<std::string> attendu = {
        "",
        "",
        "\\T08M\\-fi,d,max\\=(+) =\\D23 120.00\\t kN.m\\T30M\\-fi,d,max\\=(-) =\\D45 -50.00\\t kN.m\\T55\\PG\\p\\-M,fi\\= =\\D66 0.950\\t\\T70OK\\T75(x =  3.750 m)",
        "",
        "\\T08M\\-fi,Rd,max\\=(+) =\\D23 130.00\\t kN.m\\T30M\\-fi,Rd,max\\=(-) =\\D45 -80.00\\t kN.m",
        "",
        "\\g",
        "\\T08V\\-fi,d,max\\= =\\D23 300.00\\t kN\\T55\\PG\\p\\-V,fi\\= =\\D66 1.200\\t\\T70\\G> 1 !\\g\\T75(x =  0.000 m)",
        "",
        "\\T08V\\-fi,Rd,max\\= =\\D23 250.00\\t\\g kN",
        "",
        "",
        "\\T08\\GT27 (R90)\\t\\g",
        "",
        "",
    };
    EXPECT_EQ(lignes(note.str()), attendu);
    std::ostringstream echec;
    NoteResultatsFeuEnrobee(echec, T, "R90", 0.95, 375, 1.2, 0, 0, 1.2e6, 0, 30000, 130000, 0, 250000);
    const std::vector<std::string> l = lignes(echec.str());
    EXPECT_EQ(l[2], "\\T08M\\-fi,d,max\\=(+) =\\D23 120.00\\t kN.m\\T55\\PG\\p\\-M,fi\\= =\\D66 0.950\\t\\T70OK\\T75(x =  3.750 m)");
    EXPECT_EQ(l[4], "\\T08M\\-fi,Rd,max\\=(+) =\\D23 130.00\\t kN.m");
    EXPECT_EQ(l[12], "\\T08\\GT28 (R90)\\t\\g");
}

TEST(NoteSyntheseFeu, HeadingsAndBlocksByCase) {
    const auto synthese = [](int type, bool enrobee, const ParametresFeu& f, const SyntheseFeu& s) {
        std::ostringstream note;
        NoteSyntheseFeu(note, T, {type, enrobee, f}, s);
        return lignes(note.str());
    };
    SyntheseFeu s{0.9, 12.5, 60, 1.0001, 15, 90, 1.2, 20, 120, 0.5, 25, 30};
    ParametresFeu f = feuAcier();
    // Method 1: durations.
    EXPECT_EQ(synthese(1, false, f, s), (std::vector<std::string>{
                                            "",
                                            "\\GT64 (60 min T70)",
                                            "\\T55\\PG\\p\\-M,fi,max\\= = \\D70 0.900\\t\\g",
                                            "",
                                            "\\GT65 (90 min T70)",
                                            "\\T55\\PG\\p\\-V,fi,max\\= = \\D70 1.000\\t\\g",
                                            "",
                                            "\\GT66 (120 min T70)",
                                            "\\T55\\PG\\p\\-MV,fi,max\\= = \\D70 1.200\\t\\T72> 1 !\\g",
                                            "",
                                            "\\GT67 (30 min T70)",
                                            "\\T55\\PG\\p\\-LT,fi,max\\= = \\D70 0.500\\t\\g",
                                            "",
                                        }));
    // Method 0: the thickness by kind and origin, "." as decimal mark.
    f.ChoixMethode = 0;
    EXPECT_EQ(synthese(1, false, f, s)[1], "\\GT64 (12.5 mm T68)");
    f.OrigineMateriau = 1;
    EXPECT_EQ(synthese(1, false, f, s)[4], "\\GT65 (15.0 mm T68)");
    f.TypeMateriau = 1;
    EXPECT_EQ(synthese(1, false, f, s)[7], "\\GT66 ( 20.000 mm T68)");
    // Method 0 with no bending thickness: every heading says so.
    s.EpaisseurM = 0;
    const std::vector<std::string> sans = synthese(1, false, f, s);
    EXPECT_EQ(sans[1], "\\GT64 (T69)");
    EXPECT_EQ(sans[10], "\\GT67 (T69)");
    // LT of 0.01 or less: no block.
    s.GammaLT = 0.01;
    EXPECT_EQ(synthese(1, false, f, s).size(), 10u);
    // Slim-floor: the required class in every heading, ratios only, each
    // ratio on its heading's line.
    f.DureeExigee = "R90";
    const std::vector<std::string> integree = synthese(4, false, f, {0.5, 0, 0, 0.4, 0, 0, 1.2, 0, 0, 0, 0, 0});
    EXPECT_EQ(integree, (std::vector<std::string>{
                            "",
                            "\\GT64 (T71 90 min)\\T55\\PG\\p\\-M,fi,max\\= = \\D70 0.500\\t\\g",
                            "",
                            "\\GT65 (T71 90 min)\\T55\\PG\\p\\-V,fi,max\\= = \\D70 0.400\\t\\g",
                            "",
                            "\\GT66 (T71 90 min)\\T55\\PG\\p\\-MV,fi,max\\= = \\D70 1.200\\t\\T72> 1 !\\g",
                            "",
                        }));
    // Partially encased: two blocks, no parenthesis.
    const std::vector<std::string> enrobee = synthese(2, true, f, s);
    EXPECT_EQ(enrobee, (std::vector<std::string>{"", "\\GT64", "\\T55\\PG\\p\\-M,fi,max\\= = \\D70 0.900\\t\\g", "",
                                                 "\\GT65", "\\T55\\PG\\p\\-V,fi,max\\= = \\D70 1.000\\t\\g", ""}));
}

TEST(EcrireResultatsFeu, SlimFloorBlocksByTypeAndKind) {
    EtatThermiqueFeu th;
    for (int i = 1; i <= 6; ++i)
        th.TemperaturesSection[i] = 100 * i;
    th.TemperatureSoudure = 455;
    ResultatsFeuIntegree r;
    r.GammaM = 0.9, r.xM = 300, r.GammaV = 1.00005, r.xV = 0, r.GammaMV = 1.0002, r.xMV = 50;
    r.Verdict = -1, r.MPlus = 1e6, r.MMoins = 0, r.MRdPlus = 400000, r.MRdMoins = 0, r.VRd = 500000;
    r.Gorge = 0.45, r.Duree = 60, r.MVRd = 380000;
    ParametresFeu f = feuAcier();
    const auto bloc = [&](int type) {
        std::ostringstream note;
        EcrireResultatsFeu(note, T, Mots, type, f, th, r);
        return lignes(note.str());
    };
    EXPECT_EQ(bloc(4), (std::vector<std::string>{
                           "\\T08\\G\\LT62\\l\\g",
                           "",
                           "\\G\\T08T30\\D55T31 (°C)\\t T32 60 T33",
                           "\\g",
                           "",
                           "\\T08T46\\D55 600\\t",
                           "\\T08T48\\D55 500\\t",
                           "\\T08T50\\D55 400\\t",
                           "\\T08T52\\D55 300\\t",
                           "\\T08T54\\D55 200\\t",
                           "\\T08T56\\D55 100\\t",
                           "",
                           "\\T08\\IT57\\i",
                           "",
                           "\\T08T40 455\\t °C",
                           "",
                           "\\T08M\\-fi,Rd,max\\=(+) =\\D23 400.00\\t kN.m\\T55\\PG\\p\\-M,fi\\= =\\D66 0.900\\t\\T70OK\\T75(x =  3.000 m)",
                           "",
                           "\\T08V\\-fi,Rd,max\\= =\\D23 500.00\\t\\g kN\\T55\\PG\\p\\-V,fi\\= =\\D66 1.000\\t\\T70OK\\T75(x =  0.000 m)",
                           "",
                           "\\T08M\\-V,fi,Rd\\=(+) =\\D23 380.00\\t kN.m (x =  0.000 m)\\T55\\PG\\p\\-MV,fi\\= =\\D66 1.000\\t\\T70\\G> 1 !\\g\\T75(x =  0.500 m)",
                           "",
                           "\\T08\\GT27\\g (R60)\\t",
                           "",
                           "\\T08\\GT42\\g 4.5\\t mm",
                           "",
                           "",
                       }));
    // Type 5: its own labels, no weld temperature; bars when the beam has them.
    th.ArmaturesIncendie = -1;
    th.TemperatureArmatures = 380;
    std::vector<std::string> l = bloc(5);
    EXPECT_EQ(l[5], "\\T08T47\\D55 600\\t");
    EXPECT_EQ(l[7], "\\T08T51\\D55 400\\t");
    EXPECT_EQ(l[10], "\\T08T55\\D55 100\\t");
    EXPECT_EQ(l[14], "\\T08T41 380\\t °C");
    // Type 6 passing: no weld line.
    l = bloc(6);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& x) { return x.find("T42") != std::string::npos; }), 0);
    // A failure at the required duration.
    r.Verdict = 0;
    l = bloc(3);
    EXPECT_EQ(l[l.size() - 3], "\\T08\\GT28\\g (R60)\\t");
    // Kind 1: 240 min or more after " > ", below 2 min "minute".
    r.Genre = 1, r.Duree = 240;
    l = bloc(3);
    EXPECT_EQ(l[2], "\\G\\T08T30\\D55T31 (°C)\\t T32  240 T33");
    EXPECT_EQ(l[l.size() - 3], "\\T08\\GT11 :\\g >  240 T33");
    EXPECT_EQ(l[0], "\\T08\\G\\LT61\\l\\g");
    r.Duree = 0;
    l = bloc(3);
    EXPECT_EQ(l[l.size() - 3], "\\T08\\GT11 :\\g 0 minute");
    // Kind 2 with R 90 and 72 min.
    f.DureeExigee = "R90";
    r.Genre = 2, r.Duree = 72;
    l = bloc(3);
    EXPECT_EQ(l[l.size() - 3], "\\T08\\GT11 :\\g 72 T33 <  90 T33");
    // A negative moment prints the hogging resistance on its own line.
    r.MMoins = -200, r.MRdMoins = -250000;
    l = bloc(3);
    EXPECT_NE(std::find(l.begin(), l.end(),
                        "\\T08M\\-fi,Rd,max\\=(+) =\\D23 400.00\\t kN.m\\T30M\\-fi,Rd,max\\=(-) =\\D45 -250.00\\t kN.m"),
              l.end());
}

// A weld that was checked has its line, passing or failing; the check that
// fails is named under a failed verdict and under a duration found.
TEST(EcrireResultatsFeu, TheWeldCheckAndTheCheckThatFails) {
    EtatThermiqueFeu th;
    th.TemperatureSoudure = 984;
    ResultatsFeuIntegree r;
    r.GammaM = 0.576, r.GammaV = 0.229, r.GammaMV = 0.576, r.Gorge = 1.5;
    // 20.0 kN/m on one weld against 16.824 kN/m (ResistanceSoudureFeu's
    // hand figure at 984 degC): 20 / 16.824 = 1.189.
    r.Soudure = {true, 20000, 16824, 20000.0 / 16824};
    r.Echec = {CritereFeu::Soudure, 20000.0 / 16824, 120};
    const ParametresFeu f = [] {
        ParametresFeu p = feuAcier();
        p.DureeExigee = "R120";
        return p;
    }();
    const auto bloc = [&] {
        std::ostringstream note;
        EcrireResultatsFeu(note, T, Mots, 3, f, th, r);
        return lignes(note.str());
    };
    const std::vector<std::string> echec = bloc();
    const std::vector<std::string> fin(echec.end() - 9, echec.end());
    EXPECT_EQ(fin, (std::vector<std::string>{
                       "\\T08Welds (a = 15.0 mm)",
                       "",
                       "\\T08F\\-w,fi,Ed\\= =\\D23 20.00\\t kN/m\\T30F\\-w,fi,Rd\\= =\\D45 16.82\\t kN/m"
                       "\\T55\\PG\\p\\-S,fi\\= =\\D66 1.189\\t\\T70\\G> 1 !\\g",
                       "",
                       "\\T08\\GT28\\g (R120)\\t",
                       "",
                       "\\T08Fails: Welds, \\PG\\p\\-S,fi\\= = 1.189 T32 120 T33",
                       "",
                       "",
                   }));

    // The duration found ends where bending fails, at 63 minutes; the weld
    // of the step found holds.
    r.Genre = 1, r.Duree = 60, r.Verdict = -1;
    r.Soudure = {true, 20000, 25000, 0.8};
    r.Echec = {CritereFeu::Flexion, 1.02, 63};
    const std::vector<std::string> duree = bloc();
    EXPECT_EQ(duree[duree.size() - 7], "\\T08F\\-w,fi,Ed\\= =\\D23 20.00\\t kN/m\\T30F\\-w,fi,Rd\\= =\\D45 25.00\\t kN/m"
                                       "\\T55\\PG\\p\\-S,fi\\= =\\D66 0.800\\t\\T70OK");
    EXPECT_EQ(duree[duree.size() - 5], "\\T08\\GT11 :\\g 60 T33");
    EXPECT_EQ(duree[duree.size() - 3], "\\T08Fails: T64, \\PG\\p\\-M,fi\\= = 1.020 T32 63 T33");

    // A weld never checked (the step failed before it) has no line.
    r.Soudure = {};
    const std::vector<std::string> sans = bloc();
    EXPECT_EQ(std::count_if(sans.begin(), sans.end(),
                            [](const std::string& x) { return x.find("Welds") != std::string::npos; }),
              0);
}

TEST(EcrireResultatsFeu, OnlySlimFloorBeamsHaveThisBlock) {
    std::ostringstream note;
    for (int type : {2, 7})
        EXPECT_THROW(EcrireResultatsFeu(note, T, Mots, type, feuAcier(), EtatThermiqueFeu{}, ResultatsFeuIntegree{}),
                     RuntimeError)
            << type;
    EXPECT_TRUE(note.str().empty());
}

TEST(LireMotsNoteFeu, TheTwoWordsComeFromTheLanguageFile) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    {
        ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "UK");
        const MotsNoteFeu mots = LireMotsNoteFeu();
        EXPECT_EQ(mots.Temps, "Time (min.)");
        EXPECT_EQ(mots.Minute, "minute");
    }
    ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "F");
    EXPECT_EQ(LireMotsNoteFeu().Temps, "Temps (min.)");
}
