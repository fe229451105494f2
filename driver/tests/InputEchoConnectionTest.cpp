// Echo of the shear connection, of the lateral restraints and of the
// propping, line by line. Lengths in m are the data in cm / 100, resistances
// in kN the data in daN / 100, strengths in N/mm2 the data in daN/cm2 / 10.
#include "driver/InputEcho.h"

#include "EchoFixture.h"

namespace zel {
namespace {

ProjectData poutre(int type, double gauche, double droite) {
    ProjectData p;
    p.TypePoutre = type;
    p.Portees[0] = gauche;
    p.Portees[1] = 600;
    p.Portees[2] = droite;
    p.DensiteBeton = 25;
    return p;
}

void zone(ConnexionTravee& c, int k, double longueur, double espacement, int rangees,
          int connecteurs, int orientation = 0) {
    c.NombreZones = k;
    c.LongueursZones[k] = longueur;
    c.EspacementsZones[k] = espacement;
    c.NombresRangees[k] = rangees;
    c.NombresConnecteurs[k] = connecteurs;
    c.OrientationsHILTI[k] = orientation;
}

// A nailed connector: 28 and 25 kN in concrete of 24 kN/m3 and more, 22 and
// 20 kN in lighter concrete; one zone of each orientation on the main span.
ProjectData cloue(double densite) {
    ProjectData p = poutre(2, 0, 0);
    p.DensiteBeton = densite;
    p.Connecteur.NomConnecteur = "HILTI X-HVB 110";
    p.Connecteur.ResistancesHILTI[1] = 2800;
    p.Connecteur.ResistancesHILTI[2] = 2500;
    p.Connecteur.ResistancesHILTI[3] = 2200;
    p.Connecteur.ResistancesHILTI[4] = 2000;
    zone(p.Connexions[1], 1, 300, 20, 1, 15, 1);
    zone(p.Connexions[1], 2, 300, 30, 1, 10, 0);
    return p;
}

const Lignes ZonesCloues = {"\\T05T78\\T35L =  3.000 m \\T45e =  0.200 m \\T55n =  1 T77\\T65T84", "",
                            "\\T35L =  3.000 m \\T45e =  0.300 m \\T55n =  1 T77\\T65T83", "",
                            "T85 :  25", "", ""};

TEST_F(EchoTest, ConnectionOfStudsAndNailedConnectors) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        Lignes attendu;
    };
    // Studs 19 x 100 mm, fy 350 and fu 450 N/mm2; a zone on the left
    // cantilever and two on the main span, whose label is written once.
    // Total 1 x 6 + 1 x 10 + 2 x 15 = 46.
    ProjectData goujons = poutre(2, 150, 0);
    goujons.Connecteur.NomConnecteur = "Stud 19x100";
    goujons.Connecteur.DiametreConnecteur = 1.9;
    goujons.Connecteur.HauteurConnecteur = 10;
    goujons.Connecteur.FyConnecteur = 3500;
    goujons.Connecteur.FuConnecteur = 4500;
    zone(goujons.Connexions[0], 1, 150, 25, 1, 6);
    zone(goujons.Connexions[1], 1, 150, 15, 1, 10);
    zone(goujons.Connexions[1], 2, 450, 20, 2, 15);
    // The zones of a cantilever that does not exist are not written.
    zone(goujons.Connexions[2], 1, 100, 10, 1, 10);

    // 2 x 20000 = 40000 connectors, beyond the 16-bit range.
    ProjectData nombreux = goujons;
    nombreux.Portees[0] = 0;
    zone(nombreux.Connexions[1], 1, 600, 0.03, 2, 20000);

    const Lignes Goujon = {"\\G\\LT74\\l\\T35T75 Stud 19x100\\g", "",
                           "\\T35\\Pf\\p \\T38=\\D45 19.0\\t mm",
                           "\\T35h \\T38=\\D45 100.0\\t mm",
                           "\\T35f\\-y\\= \\T38=\\D45 350.0\\t N/mm\\+2\\=",
                           "\\T35f\\-u\\= \\T38=\\D45 450.0\\t N/mm\\+2\\=", ""};
    const Cas cas[] = {
        {"steel beam", poutre(1, 0, 0), {}},
        {"studs", goujons,
         plus(Goujon, {"\\T05T8\\T35L =  1.500 m \\T45e =  0.250 m \\T55n =  1 T77", "",
                       "\\T05T78\\T35L =  1.500 m \\T45e =  0.150 m \\T55n =  1 T77", "",
                       "\\T35L =  4.500 m \\T45e =  0.200 m \\T55n =  2 T77", "",
                       "T85 :  46", "", ""})},
        {"more connectors than a 16-bit count", nombreux,
         plus(Goujon, {"\\T05T78\\T35L =  6.000 m \\T45e =  0.000 m \\T55n =  2 T77", "",
                       "T85 :  40000", "", ""})},
        {"nailed, 23.99 kN/m3", cloue(23.99),
         plus({"\\G\\LT74\\l\\T35T75 HILTI X-HVB 110\\g (T79)", "",
               "\\T35P\\-Rd\\= =  28.0 kN (T81)", "", "\\T35P\\-Rd\\= =  25.0 kN (T82)", ""},
              ZonesCloues)},
        {"nailed, 23.98 kN/m3", cloue(23.98),
         plus({"\\G\\LT74\\l\\T35T75 HILTI X-HVB 110\\g (T80)", "",
               "\\T35P\\-Rd\\= =  22.0 kN (T81)", "", "\\T35P\\-Rd\\= =  20.0 kN (T82)", ""},
              ZonesCloues)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        NoteConnexion(note, textes_, c.projet);
        verifier(note, c.attendu);
    }
}

void maintien(MaintiensTravee& m, double position, int type) {
    ++m.NombreMaintiens;
    m.PositionsMaintiens[m.NombreMaintiens] = position;
    m.TypesMaintiens[m.NombreMaintiens] = type;
}

TEST_F(EchoTest, RestraintsAwayFromTheSupports) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        Lignes attendu;
    };
    // Left cantilever 1.50 m, right 2.00 m. The restraints at the supports
    // (left cantilever at p = 1, main span at 0 and 1, right cantilever at
    // p = 0) are implied and left out, and so is a restraint of kind 0.
    ProjectData consoles = poutre(1, 150, 200);
    maintien(consoles.Maintiens[0], 0, 1);
    maintien(consoles.Maintiens[0], 1, 2);
    maintien(consoles.Maintiens[1], 0, 2);
    maintien(consoles.Maintiens[1], 0.5, 0);
    maintien(consoles.Maintiens[1], 1, 2);
    maintien(consoles.Maintiens[2], 0, 2);
    maintien(consoles.Maintiens[2], 0.25, 3);
    maintien(consoles.Maintiens[2], 0.5, 2);
    maintien(consoles.Maintiens[2], 1, -1);
    // A restraint of a cantilever that does not exist is not listed.
    ProjectData travee = poutre(6, 0, 0);
    maintien(travee.Maintiens[1], 0.5, 1);
    maintien(travee.Maintiens[2], 0.5, 1);
    ProjectData continu = poutre(2, 0, 0);
    continu.MaintienContinu = -1;
    maintien(continu.Maintiens[1], 0.5, 1);

    const Cas cas[] = {
        {"cantilevers", consoles,
         {"\\G\\LT86\\l - T91\\g", "",
          "\\GT8\\g\\T30x = \\D36 0.00\\t m\\T42(T88)", "",
          "\\GT10\\g\\T30x = \\D36 0.50\\t m",
          "\\T30x = \\D36 1.00\\t m\\T42(T90)", "",
          "\\T30x = \\D36 2.00\\t m\\T42(T89)", "",
          "", ""}},
        {"YLM main span", travee,
         {"\\G\\LT86\\l - T91\\g", "", "\\GT9\\g\\T30x = \\D36 3.00\\t m\\T42(T88)", "", "", ""}},
        {"continuous restraint", continu, {"\\G\\LT86\\l : T87\\g", ""}},
        {"slim-floor beam held by the slab", poutre(4, 0, 0), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        NoteMaintiens(note, textes_, c.projet);
        verifier(note, c.attendu);
    }
}

TEST_F(EchoTest, ProppingOfEachKind) {
    struct Cas {
        const char* nom;
        int type;
        int etaiement;
        double consoles;  // both cantilevers, cm
        Lignes attendu;
    };
    const Cas cas[] = {
        {"steel beam", 1, 0, 0, {}},
        {"not propped", 2, 0, 0, {"\\G\\LT92\\l\\g\\T35T93", "", ""}},
        {"fully propped", 2, 1, 0, {"\\G\\LT92\\l\\g\\T35T94", "", "\\T35\\GT95\\g", "", ""}},
        // Without cantilevers only the prop count, on the heading's line.
        {"props in the span", 2, 2, 0, {"\\G\\LT92\\l\\g\\T35T100 :  3", "", ""}},
        // The left cantilever is propped, the right one is not.
        {"props and cantilevers", 2, 2, 120,
         {"\\G\\LT92\\l\\g\\T35T96", "", "\\T35T99", "", "\\T35T100 :  3", "", ""}},
        {"unknown kind", 2, 5, 0, {"\\G\\LT92\\l\\g"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ProjectData p = poutre(c.type, c.consoles, c.consoles);
        p.Etaiement.TypeEtaiement = c.etaiement;
        p.Etaiement.NombreEtais[1] = 3;
        p.Etaiement.ConsoleGaucheEtayee = -1;
        std::ostringstream note;
        NoteEtaiement(note, textes_, p);
        verifier(note, c.attendu);
    }
}

}  // namespace
}  // namespace zel
