// Input echo of the self-weights and of the loads: the construction stage of
// a composite beam that is not fully propped, then the final stage with its
// three load cases.
#include "driver/InputEcho.h"

#include "analysis/SlabWeight.h"
#include "driver/InputEchoLines.h"
#include "mechanics/SelfWeights.h"

#include <cmath>
#include <sstream>

namespace zel {

using echo::f;
using echo::ligne;

namespace {

// Columns of the construction point loads.
constexpr int Position = 1;
constexpr int PermanentG = 2;
constexpr int ConstructionQc = 3;

// The main span of this block is note text 111.
const std::string& libelle(const TextesNote& t, int longueur) {
    return echo::libelleLongueur(t, longueur, t[111]);
}

std::string charge(double position, double valeur) {
    return "\\T55x \\T58=\\D65" + f(position / 100, "0.00") + "\\t m\\T70F \\T73=\\D80" +
           f(valeur / 100, "0.00") + "\\t kN";
}

bool ponctuelleConstruction(const ProjectData& p, int longueur, int colonne) {
    for (int k = 1; k <= 10; ++k)
        if (std::fabs(p.ChargesConcentreesConstruction(longueur, k, colonne)) > 0)
            return true;
    return false;
}

// The point loads of the construction stage of one column, length by length.
void listeConstruction(std::ostream& note, const TextesNote& t, const ProjectData& p,
                       int colonne) {
    for (int i = 0; i <= 2; ++i) {
        if (!echo::longueurExiste(p, i) || !ponctuelleConstruction(p, i, colonne))
            continue;
        note << "\\T10" << libelle(t, i);
        bool premiere = true;
        for (int k = 1; k <= 10; ++k) {
            const double valeur = p.ChargesConcentreesConstruction(i, k, colonne);
            if (!(std::fabs(valeur) > 0))
                continue;
            if (premiere)
                note << "\\T35" << t[114] << " : ";
            premiere = false;
            ligne(note, charge(p.ChargesConcentreesConstruction(i, k, Position), valeur));
        }
        ligne(note);
    }
}

void ligneCharge(std::ostream& note, const std::string& debut, const char* alignement,
                 double kNm) {
    ligne(note, debut + alignement + f(kNm, "0.00") + "\\t kN/m");
    ligne(note);
}

void etapeConstruction(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    ligne(note, "\\G" + t[107] + "\\g");
    ligne(note);
    ligneCharge(note, "\\T10\\G" + t[135] + " (g)\\g\\T35" + t[102], "\\D65", PoidsPropreProfil(p));
    if (p.Renfort.RenfortPresent != 0)
        ligneCharge(note, "\\T35" + t[104], "\\D65", PoidsPropreTole(p));
    if (p.PoutreEnrobee != 0)
        ligneCharge(note, "\\T35" + t[105], "\\D65", PoidsPropreEnrobage(p));
    NotePoidsDalle(note, t, p, 0);
    listeConstruction(note, t, p, PermanentG);

    note << "\\T10\\G" << t[109] << " (Q\\-c\\=)\\g";
    if (std::fabs(p.ChargeConstruction) > 0)
        note << "\\T35Q\\-c\\= = " << f(p.ChargeConstruction * 100, "0.00") << " kN/m\\+2\\=\\D65"
             << f(p.ChargeConstruction * LargeurDalleReprise(p), "0.00") << "\\t kN/m";
    ligne(note);
    ligne(note);
    listeConstruction(note, t, p, ConstructionQc);
}

// The self-weight load case of the final stage, part by part: its lines add
// up to the load the analysis applies.
void poidsPropresFinaux(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    ligneCharge(note, "\\T10\\G" + t[135] + "\\g\\T35" + t[102], "\\D75", PoidsPropreProfil(p));
    if (echo::poutreIntegree(p.TypePoutre))
        ligneCharge(note, "\\T35" + t[103], "\\D75", PoidsDalleAppliquee(p, 1).remplissage);
    else if ((p.TypePoutre == 1 || p.TypePoutre == 2) && p.Renfort.RenfortPresent != 0)
        ligneCharge(note, "\\T35" + t[104], "\\D75", PoidsPropreTole(p));
    if (p.PoutreEnrobee != 0)
        ligneCharge(note, "\\T35" + t[105], "\\D75", PoidsPropreEnrobage(p));
    NotePoidsDalle(note, t, p, 1);
}

void enteteCasVariable(std::ostream& note, const TextesNote& t, const ProjectData& p, int cas) {
    const CasDeCharges& c = p.Chargements[cas];
    note << "\\T10\\G" << t[110] << f(cas - 1, "0") << "\\g ( \\Py\\p\\-0\\= = " << f(c.Psi0, "0.00");
    // psi1 and psi2 enter the fire combinations only.
    if (p.DonneesFeu.CalculFeu != 0)
        note << "    \\Py\\p\\-1\\= = " << f(c.Psi1, "0.00") << "    \\Py\\p\\-2\\= = "
             << f(c.Psi2, "0.00");
    ligne(note, ")");
    ligne(note);
}

// The loads of one case on one length. Load 1 of case 1 is the slab weight
// (surface) and the self-weight (line), both written above.
void lignesChargesLongueur(std::ostream& note, const TextesNote& t, const ProjectData& p, int cas,
                           int i) {
    const CasDeCharges& c = p.Chargements[cas];
    const bool permanent = cas == 1;

    bool ecrite = false;
    for (int k = 1; k <= 2; ++k) {
        // Surface load 1 of case 1 is one value for the whole beam.
        const double q = permanent && k == 1 ? PoidsDalleSurfacique(p) : c.ChargesSurfaciques(i, k);
        if (!(q > 0) || (permanent && k == 1 && p.DallePresente != 0))
            continue;
        ligne(note, "\\T35" + t[112] + " = " + f(q * 100, "0.00") + " kN/m\\+2\\=");
        ecrite = true;
    }
    if (ecrite)
        ligne(note);

    ecrite = false;
    for (int k = permanent ? 2 : 1; k <= 3; ++k) {
        const double qo = c.QoLineiques(i, k), qe = c.QeLineiques(i, k);
        if (!(std::fabs(qo) > 0 || std::fabs(qe) > 0))
            continue;
        ligne(note, "\\T35" + t[113] + " : \\T55x\\-o\\= \\T58=\\D65" +
                        f(c.XoLineiques(i, k) / 100, "0.00") + "\\t m\\T70q\\-o\\= \\T73=\\D80" +
                        f(qo, "0.00") + "\\t kN/m");
        ligne(note, "\\T55x\\-e\\= \\T58=\\D65" + f(c.XeLineiques(i, k) / 100, "0.00") +
                        "\\t m\\T70q\\-e\\= \\T73=\\D80" + f(qe, "0.00") + "\\t kN/m");
        ligne(note);
        ecrite = true;
    }
    if (ecrite)
        ligne(note);

    // The permanent point loads at casting stay in the final stage.
    if (permanent) {
        ecrite = false;
        for (int k = 1; k <= 10; ++k) {
            const double g = p.ChargesConcentreesConstruction(i, k, PermanentG);
            if (!(std::fabs(g) > 0))
                continue;
            if (!ecrite)
                note << "\\T35" << t[114] << " (g) : ";
            ecrite = true;
            ligne(note, charge(p.ChargesConcentreesConstruction(i, k, Position), g));
        }
        if (ecrite)
            ligne(note);
    }

    ecrite = false;
    for (int k = 1; k <= 10; ++k) {
        const double force = c.FConcentrees(i, k);
        if (!(std::fabs(force) > 0))
            continue;
        if (!ecrite)
            note << "\\T35" << t[114] << " : ";
        ecrite = true;
        ligne(note, charge(c.XConcentrees(i, k), force));
    }
    if (ecrite)
        ligne(note);
}

// The label of the length, continued by its first load line. A length whose
// loads write nothing (a negative surface load) ends the label's line, so that
// the label never runs into the next piece of the note.
void chargesLongueur(std::ostream& note, const TextesNote& t, const ProjectData& p, int cas,
                     int i) {
    std::ostringstream corps;
    lignesChargesLongueur(corps, t, p, cas, i);
    note << "\\T10" << libelle(t, i);
    if (corps.str().empty())
        ligne(note);
    else
        note << corps.str();
}

}  // namespace

void NoteChargements(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    ligne(note, "\\G\\L" + t[101] + "\\l\\g");
    ligne(note);
    // A composite beam not fully propped carries its own weight and the wet
    // concrete on the steel section alone.
    const bool construction = p.TypePoutre == 2 && p.Etaiement.TypeEtaiement != 1;
    if (construction) {
        etapeConstruction(note, t, p);
        ligne(note, "\\G" + t[108] + "\\g");
        ligne(note);
    }
    poidsPropresFinaux(note, t, p);
    for (int cas = 1; cas <= 3; ++cas) {
        // A variable case that is not active is no load of the beam.
        if (cas >= 2 && p.Chargements[cas].CasActif == 0)
            continue;
        if (cas >= 2)
            enteteCasVariable(note, t, p, cas);
        for (int i = 0; i <= 2; ++i)
            if (echo::longueurExiste(p, i) && TraveeChargee(p, i, cas) != 0)
                chargesLongueur(note, t, p, cas, i);
    }
    ligne(note);
}

void NotePoidsDalle(std::ostream& note, const TextesNote& t, const ProjectData& p, int phase) {
    const double q = PoidsDalleSurfacique(p);
    if (p.DallePresente == 0 || !(q > 0))
        return;
    ligne(note, "\\T35" + t[106] + " (" + f(q * 100, "0.00") + " kN/m\\+2\\=)\\D75" +
                    f(PoidsDalleAppliquee(p, phase).dalle, "0.00") + "\\t kN/m");
    ligne(note);
}

}  // namespace zel
