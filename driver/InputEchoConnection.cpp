// Input echo of the shear connection, of the lateral restraints of the
// construction stage and of the propping.
#include "driver/InputEcho.h"

#include "driver/InputEchoLines.h"

#include <cstdint>

namespace zel {

using echo::f;
using echo::ligne;

namespace {

bool connecteurCloue(const ConnecteurCisaillement& c) {
    return c.NomConnecteur.find("HILTI") != std::string::npos;
}

// The catalogue gives the resistances of a nailed connector for concrete of
// 24 kN/m3 and more, and for lighter concrete.
bool betonLeger(double densite) { return static_cast<float>(densite) < 23.99f; }

void noteGoujon(std::ostream& note, const ConnecteurCisaillement& c) {
    auto valeur = [&](const char* symbole, double v, const char* unite) {
        ligne(note, std::string("\\T35") + symbole + " \\T38=\\D45" + f(v, "0.0") + "\\t " + unite);
    };
    valeur("\\Pf\\p", c.DiametreConnecteur * 10, "mm");
    valeur("h", c.HauteurConnecteur * 10, "mm");
    valeur("f\\-y\\=", c.FyConnecteur / 10, "N/mm\\+2\\=");
    valeur("f\\-u\\=", c.FuConnecteur / 10, "N/mm\\+2\\=");
}

void noteConnecteurCloue(std::ostream& note, const TextesNote& t, const ConnecteurCisaillement& c,
                         bool leger) {
    const double longitudinal = c.ResistancesHILTI[leger ? 3 : 1];
    const double transversal = c.ResistancesHILTI[leger ? 4 : 2];
    ligne(note, "\\T35P\\-Rd\\= = " + f(longitudinal / 100, "0.0") + " kN (" + t[81] + ")");
    ligne(note);
    ligne(note, "\\T35P\\-Rd\\= = " + f(transversal / 100, "0.0") + " kN (" + t[82] + ")");
}

// A restraint stands at a support when it is at the supported end of a
// cantilever or at either end of the main span; such restraints are implied.
bool maintienListe(int longueur, double position) {
    const float p = static_cast<float>(position);
    switch (longueur) {
    case 0: return p < 0.999f;
    case 1: return p > 0.001f && p < 0.999f;
    default: return p > 0.001f;
    }
}

void noteMaintiensLongueur(std::ostream& note, const TextesNote& t, const ProjectData& p,
                           int longueur) {
    const MaintiensTravee& m = p.Maintiens[longueur];
    bool premier = true;
    for (int k = 1; k <= m.NombreMaintiens; ++k) {
        const int type = m.TypesMaintiens[k];
        const double position = m.PositionsMaintiens[k];
        if (type == 0 || !maintienListe(longueur, position))
            continue;
        if (premier)
            note << "\\G" << echo::libelleLongueur(t, longueur, t.TexteTravee()) << "\\g";
        premier = false;
        note << "\\T30x = \\D36" << f(position * p.Portees[longueur] / 100, "0.00") << "\\t m";
        switch (type) {
        case -1: ligne(note, "\\T42(" + t[89] + ")"); break;   // bottom flange
        case 1: ligne(note, "\\T42(" + t[88] + ")"); break;    // top flange
        case 2:                                                // both flanges
            ligne(note, "\\T42(" + t[90] + ")");
            ligne(note);
            break;
        default: ligne(note); break;
        }
    }
    if (!premier)
        ligne(note);
}

}  // namespace

void NoteConnexion(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    if (p.TypePoutre != 2)
        return;
    const ConnecteurCisaillement& c = p.Connecteur;
    const bool cloue = connecteurCloue(c);
    const bool leger = betonLeger(p.DensiteBeton);

    note << "\\G\\L" << t[74] << "\\l\\T35" << t[75] << " " << c.NomConnecteur << "\\g";
    if (cloue)
        note << " (" << (leger ? t[80] : t[79]) << ")";
    ligne(note);
    ligne(note);
    if (cloue)
        noteConnecteurCloue(note, t, c, leger);
    else
        noteGoujon(note, c);
    ligne(note);

    // The total is summed in full width: a long beam densely connected
    // exceeds the 16-bit range.
    std::int64_t total = 0;
    for (int i = 0; i <= 2; ++i) {
        if (!echo::longueurExiste(p, i))
            continue;
        const ConnexionTravee& z = p.Connexions[i];
        for (int k = 1; k <= z.NombreZones; ++k) {
            if (k == 1)
                note << "\\T05" << echo::libelleLongueur(t, i, t.TexteTraveeConnexion());
            note << "\\T35L = " << f(z.LongueursZones[k] / 100, "0.000") << " m \\T45e = "
                 << f(z.EspacementsZones[k] / 100, "0.000") << " m \\T55n = "
                 << f(z.NombresRangees[k], "0") << " " << t[77];
            if (cloue)
                note << "\\T65" << (z.OrientationsHILTI[k] != 0 ? t[84] : t[83]);
            ligne(note);
            ligne(note);
            total += static_cast<std::int64_t>(z.NombresRangees[k]) * z.NombresConnecteurs[k];
        }
    }
    ligne(note, t[85] + " : " + f(total, "0"));
    ligne(note);
    ligne(note);
}

void NoteMaintiens(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    // The slim-floor beams of types 3 to 5 are held by the slab.
    if (p.TypePoutre >= 3 && p.TypePoutre <= 5)
        return;
    note << "\\G\\L" << t[86] << "\\l";
    if (p.MaintienContinu != 0) {
        ligne(note, " : " + t[87] + "\\g");
        ligne(note);
        return;
    }
    ligne(note, " - " + t[91] + "\\g");
    ligne(note);
    for (int i = 0; i <= 2; ++i)
        if (echo::longueurExiste(p, i))
            noteMaintiensLongueur(note, t, p, i);
    ligne(note);
    ligne(note);
}

void NoteEtaiement(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    if (p.TypePoutre != 2)
        return;
    const EtaiementConstruction& e = p.Etaiement;
    // The heading shares its line with the first line below.
    note << "\\G\\L" << t[92] << "\\l\\g";
    switch (e.TypeEtaiement) {
    case 0:
        ligne(note, "\\T35" + t[93]);
        ligne(note);
        break;
    case 1:
        ligne(note, "\\T35" + t[94]);
        ligne(note);
        ligne(note, "\\T35\\G" + t[95] + "\\g");
        ligne(note);
        break;
    case 2:
        if (echo::longueurExiste(p, 0)) {
            ligne(note, "\\T35" + (e.ConsoleGaucheEtayee != 0 ? t[96] : t[97]));
            ligne(note);
        }
        if (echo::longueurExiste(p, 2)) {
            ligne(note, "\\T35" + (e.ConsoleDroiteEtayee != 0 ? t[98] : t[99]));
            ligne(note);
        }
        if (echo::longueurExiste(p, 1)) {
            ligne(note, "\\T35" + t[100] + " : " + f(e.NombreEtais[1], "0"));
            ligne(note);
        }
        break;
    default:
        break;
    }
    ligne(note);
}

}  // namespace zel
