#include "analysis/CombinationNotes.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zel {
namespace {

// A composite beam with the three load records active and a distinct psi
// factor each, so that a psi taken from the wrong record or of the wrong
// kind shows in the text.
ProjectData projet() {
    ProjectData p;
    p.TypePoutre = 2;
    for (int i = 1; i <= 3; ++i)
        p.Chargements[i].CasActif = -1;
    p.Chargements[2].Psi0 = 0.71;
    p.Chargements[2].Psi1 = 0.52;
    p.Chargements[2].Psi2 = 0.33;
    p.Chargements[3].Psi0 = 0.74;
    p.Chargements[3].Psi1 = 0.56;
    p.Chargements[3].Psi2 = 0.38;
    return p;
}

void facteurs(Combinaison& c, double f1, double f2, double f3) {
    c.Facteurs[1] = f1;
    c.Facteurs[2] = f2;
    c.Facteurs[3] = f3;
}

std::string description(const ProjectData& p, int phase, const std::string& table, int rangee) {
    std::ostringstream note;
    DescriptionCombinaison(note, p, phase, table, rangee);
    return note.str();
}

TEST(DescriptionCombinaison, WorkedExamples) {
    // Ultimate row 1, factors 1.35, 1.50, 1.50: the accompanying second
    // variable case carries its psi_0.
    ProjectData p = projet();
    p.Chargements[3].Psi0 = 0.70;
    facteurs(p.CombinaisonsELU[1], 1.35, 1.50, 1.50);
    EXPECT_EQ(description(p, 1, "ELU", 1),
              " 1.35 G +  1.50 Q\\-1\\= +  1.50 (\\Py\\p\\-0\\= =  0.70) Q\\-2\\=");

    // Serviceability row 1 of a composite beam with 1, 1, 0: no numbers, the
    // shrinkage term after G, the third term dropped.
    facteurs(p.CombinaisonsELS[1], 1, 1, 0);
    EXPECT_EQ(description(p, 1, "ELS", 1), " G + R +  Q\\-1\\=");
}

TEST(DescriptionCombinaison, TermsFactorsAndSymbolsOfEveryTable) {
    struct Case {
        const char* why;
        int type;  // TypePoutre
        int inactif;  // load record made inactive, 0 for none
        int phase;
        const char* table;
        int rangee;
        double f1, f2, f3;
        const char* attendu;
    } cases[] = {
        {"ultimate row 2 leads with Q2, Q1 carries psi0 of record 2", 2, 0, 1, "ELU", 2, 1.35, 1.5,
         1.5, " 1.35 G +  1.50 Q\\-2\\= +  1.50 (\\Py\\p\\-0\\= =  0.71) Q\\-1\\="},
        {"ultimate row 3 as row 1", 2, 0, 1, "ELU", 3, 1, 1.5, 0.9,
         " 1.00 G +  1.50 Q\\-1\\= +  0.90 (\\Py\\p\\-0\\= =  0.74) Q\\-2\\="},
        {"ultimate row 4 as row 2", 2, 0, 1, "ELU", 4, 1, 1.5, 0.9,
         " 1.00 G +  1.50 Q\\-2\\= +  0.90 (\\Py\\p\\-0\\= =  0.71) Q\\-1\\="},
        {"an inactive record drops its term with its +", 2, 3, 1, "ELU", 1, 1.35, 1.5, 1.5,
         " 1.35 G +  1.50 Q\\-1\\="},
        {"a dropped first term leaves the + of the next", 2, 0, 1, "ELU", 2, 0, 1.5, 1.5,
         " +  1.50 Q\\-2\\= +  1.50 (\\Py\\p\\-0\\= =  0.71) Q\\-1\\="},
        {"the permanent record loads every row, whatever its flag", 2, 1, 1, "ELS", 1, 1, 1, 1,
         " G + R +  Q\\-1\\= +  (\\Py\\p\\-0\\= =  0.74) Q\\-2\\="},
        {"a factor of 0.001 is dropped, 0.002 written", 1, 0, 1, "ELU", 1, 1.35, 0.001, 0.002,
         " 1.35 G +  0.00 (\\Py\\p\\-0\\= =  0.74) Q\\-2\\="},
        {"a serviceability factor within 0.001 of 1 is omitted", 1, 0, 1, "ELS", 2, 1.0009,
         0.9991, 0.7, " G +  Q\\-2\\= +  0.70 (\\Py\\p\\-0\\= =  0.71) Q\\-1\\="},
        {"a steel beam has no shrinkage term", 1, 0, 1, "ELS", 1, 1, 1, 0, " G +  Q\\-1\\="},
        {"fire row 1: psi_1,1 on Q1, psi_2,2 on Q2, factors of 1 written", 2, 0, 3, "FEU", 1, 1,
         1, 1,
         " 1.00 G +  1.00 (\\Py\\p\\-1,1\\= =  0.52) Q\\-1\\= +  1.00 (\\Py\\p\\-2,2\\= =  0.38) "
         "Q\\-2\\="},
        {"fire row 2: psi_1,2 on Q2, psi_2,1 on Q1", 2, 0, 3, "FEU", 2, 1, 1, 1,
         " 1.00 G +  1.00 (\\Py\\p\\-1,2\\= =  0.56) Q\\-2\\= +  1.00 (\\Py\\p\\-2,1\\= =  0.33) "
         "Q\\-1\\="},
        {"fire row 3: psi_2,1 on Q1, psi_2,2 on Q2", 2, 0, 3, "FEU", 3, 1, 1, 1,
         " 1.00 G +  1.00 (\\Py\\p\\-2,1\\= =  0.33) Q\\-1\\= +  1.00 (\\Py\\p\\-2,2\\= =  0.38) "
         "Q\\-2\\="},
        {"the fire phase omits an ultimate factor of 1", 1, 0, 3, "ELU", 1, 1, 1.2, 1,
         " G +  1.20 (\\Py\\p\\-1,1\\= =  0.52) Q\\-1\\= +  (\\Py\\p\\-2,2\\= =  0.38) Q\\-2\\="},
        {"the final phase knows no fire table", 2, 0, 1, "FEU", 1, 1, 1, 1, ""},
        {"an unknown table writes nothing", 2, 0, 3, "XYZ", 1, 1, 1, 1, ""},
        {"nor does the vibration phase", 2, 0, 2, "ELU", 1, 1, 1, 1, ""},
    };
    for (const Case& c : cases) {
        ProjectData p = projet();
        p.TypePoutre = c.type;
        if (c.inactif != 0)
            p.Chargements[c.inactif].CasActif = 0;
        for (int r = 1; r <= 4; ++r) {
            facteurs(p.CombinaisonsELU[r], c.f1, c.f2, c.f3);
            facteurs(p.CombinaisonsELS[r], c.f1, c.f2, c.f3);
        }
        for (int r = 1; r <= 3; ++r)
            facteurs(p.CombinaisonsFEU[r], c.f1, c.f2, c.f3);
        EXPECT_EQ(description(p, c.phase, c.table, c.rangee), c.attendu) << c.why;
    }
}

TEST(DescriptionCombinaison, ConstructionEndsTheLineWithTheSingleRow) {
    ProjectData p = projet();
    facteurs(p.CombinaisonsConstruction[1], 1.35, 1.5, 9);
    // The construction row is taken whatever the row asked.
    EXPECT_EQ(description(p, 0, "ELU", 3), " 1.35 G +  1.50 Q\\-c\\=\r\n");
}

TEST(DescriptionCombinaison, RowOutsideTheNamedTableRaises) {
    ProjectData p = projet();
    std::ostringstream note;
    EXPECT_THROW(DescriptionCombinaison(note, p, 1, "ELU", 5), RuntimeError);
    EXPECT_THROW(DescriptionCombinaison(note, p, 3, "FEU", 4), RuntimeError);
}

Results reactions(std::initializer_list<double> valeurs) {
    Results r;
    r.NombrePoints = 2 * (static_cast<int>(valeurs.size()) - 1);
    r.ReactionsCombinaison.redim(1, static_cast<int>(valeurs.size()));
    int i = 1;
    for (double v : valeurs)
        r.ReactionsCombinaison[i++] = v;
    return r;
}

TEST(NoteReactions, NumbersOnlyTheSupportsInKilonewtons) {
    // 1234 daN = 12.34 kN; -250 daN = -2.50 kN, an uplift; 0.05 and exactly
    // 0.1 daN are no support; 51 daN = 0.51 kN is support 3.
    const Results r = reactions({1234, 0.05, -250, 0.1, 51, 0});
    std::ostringstream note;
    NoteReactions(note, r, "T225", "T203");
    EXPECT_EQ(note.str(),
              "\\T30\\GT225\\g"
              "\\T55R\\-V 1\\= = \\D66 12.34\\t kN\r\n\r\n"
              "\\T55R\\-V 2\\= = \\D66 -2.50\\t kN\\T75\\GT203\\g\r\n\r\n"
              "\\T55R\\-V 3\\= = \\D66 0.51\\t kN\r\n\r\n");
}

TEST(NoteReactions, WithoutSupportOnlyTheHeadingWithoutLineEnd) {
    const Results r = reactions({0.1, -0.1, 0.0});
    std::ostringstream note;
    NoteReactions(note, r, "T225", "T203");
    EXPECT_EQ(note.str(), "\\T30\\GT225\\g");
}

}  // namespace
}  // namespace zel
