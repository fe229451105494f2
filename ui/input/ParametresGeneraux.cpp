#include "ui/input/ParametresGeneraux.h"

#include "core/Flag.h"
#include "core/Helpers.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/NewProject.h"
#include "mechanics/ShearConnectors.h"
#include "mechanics/SlabWeightLoad.h"
#include "ui/input/ControlesSaisie.h"

#include <cassert>
#include <cmath>

// message keys: PORTEEINCORRECTE LCONSOLEINCORRECTE LDISPOINCORRECTE LPARTICIPANTEINCORRECTE

namespace zel {

namespace {

// Bounds of the general parameters, cm.
constexpr double PorteeMin = 400, PorteeMax = 4000;
constexpr double ConsoleMin = 50, ConsoleMaxAbsolue = 300;
constexpr double LargeurDisponibleMax = 2000;
// Differences up to this are typing noise: they change nothing.
constexpr double ToleranceChangement = 0.05;
// A length that moves by more than this has its loads and connectors reset.
constexpr double ToleranceLongueur = 0.01;
// A span or left cantilever that moves by more than this moves the section view.
constexpr double ToleranceCoupe = 0.1;

std::string element(const char* nom, int indice) {
    return std::string(nom) + "(" + std::to_string(indice) + ")";
}

// A bound of an insert as the boxes show values.
std::string enUnite(double cm, const DisplayUnits& u) { return texteBorne(u, cm, 0, 1); }

// A bound of an insert: the value in the display unit of length, written with
// a format mask in the user's decimal mark. A bound the mask would round to
// another value (0.3 L = 370.8 cm is not "3.71 m", which the range refuses;
// 2b = 27 cm is not "0 m") is written as the boxes show values.
std::string avecMasque(double cm, const std::string& masque, const DisplayUnits& u) {
    const float f = u.FacteursUnitesLongueur[u.UniteLongueur];
    const double affichee = toSingle(cm * f);
    const std::string texte = Format(affichee, masque);
    if (std::abs(LireValeur(texte) - affichee) > 1e-6 * std::abs(affichee))
        return enUnite(cm, u);
    return replaceFirst(texte, ".", localeDecimalMark());
}

// "(lower u - upper u)" in the display unit of length.
std::string intervalle(const std::string& bas, const std::string& haut, const DisplayUnits& u) {
    return textePlage(bas, haut, u.NomsUnitesLongueur[u.UniteLongueur]);
}

// The width refused as the dialog's picture names it ("L1", "L'2") before its range.
std::string largeur(const char* symbole, int i, const std::string& plage) {
    return std::string(symbole) + std::to_string(i + 1) + " " + plage;
}

// A box that held no number reads NaN, which lies outside every range; a
// bound typed as the insert shows it lies inside.
bool dehors(double valeur, double bas, double haut, const DisplayUnits& u) {
    return !valeurDansPlage(u, valeur, bas, haut, 0, 1);
}

std::optional<RefusSaisie> controlerPortees(const SaisieParametresGeneraux& s,
                                            const DisplayUnits& u) {
    const double L = s.Portees[1];
    if (dehors(L, PorteeMin, PorteeMax, u))
        return RefusSaisie{"Txt_Portee(1)", "PORTEEINCORRECTE",
                           intervalle(avecMasque(PorteeMin, "0", u),
                                      avecMasque(PorteeMax, "0", u), u)};
    const double amax = ValeurMin(ConsoleMaxAbsolue, toSingle(0.3 * L));
    for (int c = 0; c <= 1; ++c) {
        const int k = 2 * c;  // cantilever box 0 governs length 0, box 1 length 2
        if (s.Consoles[c] && dehors(s.Portees[k], ConsoleMin, amax, u))
            return RefusSaisie{element("Txt_Portee", k), "LCONSOLEINCORRECTE",
                               intervalle(avecMasque(ConsoleMin, "0.00", u),
                                          avecMasque(amax, "0.00", u), u)};
    }
    return std::nullopt;
}

// The available widths: to the next web at least two flange widths, to a free
// slab edge at least half of one; an edge slim-floor beam sits in its slab
// edge and has no L1.
std::optional<RefusSaisie> controlerLargeursDisponibles(const SaisieParametresGeneraux& s,
                                                        double b, const DisplayUnits& u) {
    const double L1 = s.LargeursDisponibles[0], L2 = s.LargeursDisponibles[1];
    if (!s.PoutreDeRive || s.TypePoutre <= 2) {
        const double bas = s.PoutreDeRive ? b / 2 : 2 * b;
        if (dehors(L1, bas, LargeurDisponibleMax, u))
            return RefusSaisie{"Txt_LargeurDisponible(0)", "LDISPOINCORRECTE",
                               largeur("L", 0, intervalle(enUnite(bas, u),
                                                          enUnite(LargeurDisponibleMax, u), u))};
    }
    if (dehors(L2, 2 * b, LargeurDisponibleMax, u))
        return RefusSaisie{"Txt_LargeurDisponible(1)", "LDISPOINCORRECTE",
                           largeur("L", 1, intervalle(avecMasque(2 * b, "0", u),
                                                      avecMasque(LargeurDisponibleMax, "0", u), u))};
    return std::nullopt;
}

// Without an opening the participating width of a side is the geometric width
// b_i of EN 1994-1-1 5.4.1.2(5) for connectors on the beam axis: half the
// distance to the next web, or the whole distance to a free edge.
std::optional<RefusSaisie> controlerLargeursParticipantes(SaisieParametresGeneraux& s, double b,
                                                          const DisplayUnits& u) {
    const double L1 = s.LargeursDisponibles[0], L2 = s.LargeursDisponibles[1];
    const double m1 = s.PoutreDeRive ? L1 : L1 / 2, m2 = L2 / 2;
    if (s.TypePoutre != 2 || !s.Tremie) {
        s.LargeursParticipantes[0] = m1;
        s.LargeursParticipantes[1] = m2;
        return std::nullopt;
    }
    const double haut[2] = {m1, m2};
    for (int i = 0; i <= 1; ++i)
        if (dehors(s.LargeursParticipantes[i], b / 2, haut[i], u))
            return RefusSaisie{element("Txt_LParticipante", i), "LPARTICIPANTEINCORRECTE",
                               largeur("L'", i, intervalle(enUnite(b / 2, u), enUnite(haut[i], u), u))};
    return std::nullopt;
}

// --- Commit -----------------------------------------------------------------

using Longueurs = std::array<bool, 3>;

// The lengths whose loads and connector layout follow the new length: those
// that exist and move. A cantilever removed keeps its data for a later return.
Longueurs longueursChangeantes(const ProjectData& p, const SaisieParametresGeneraux& s) {
    Longueurs changeantes{};
    for (int k = 0; k <= 2; ++k)
        changeantes[k] = s.Portees[k] > 0 && std::abs(s.Portees[k] - p.Portees[k]) > ToleranceLongueur;
    return changeantes;
}

// Line and point loads of the length in any load case, or construction point
// loads; the uniform surface loads follow any length and do not count, nor
// does line load 1 of the permanent case: the self-weight row, which the
// loads dialog rebuilds from the section on every length.
bool longueurChargee(const ProjectData& p, int k) {
    for (int cas = 1; cas <= 3; ++cas) {
        const CasDeCharges& c = p.Chargements[cas];
        for (int j = cas == 1 ? 2 : 1; j <= 3; ++j)
            if (std::abs(c.QoLineiques(k, j)) + std::abs(c.QeLineiques(k, j)) > 0)
                return true;
        for (int j = 1; j <= 10; ++j)
            if (std::abs(c.FConcentrees(k, j)) > 0)
                return true;
    }
    for (int j = 1; j <= 10; ++j)
        if (p.ChargesConcentreesConstruction(k, j, 2) != 0 ||
            p.ChargesConcentreesConstruction(k, j, 3) != 0)
            return true;
    return false;
}

// OK and Cancel: only OK goes on.
bool accepte(int reponse) { return reponse == 1; }

bool confirmerCharges(const ProjectData& p, const RunState& run, const Longueurs& changeantes) {
    for (int k = 0; k <= 2; ++k)
        if (changeantes[k] && longueurChargee(p, k) && run.DonneesDefinies[7] != 0 &&
            !accepte(Message("!", 1, "CHARGESDEFINIES")))
            return false;
    return true;
}

bool confirmerConnexions(const ProjectData& p, const RunState& run, const Longueurs& changeantes) {
    for (int k = 0; k <= 2; ++k)
        if (changeantes[k] && p.Connexions[k].NombreZones > 1 && run.DonneesDefinies[5] != 0 &&
            !accepte(Message("!", 1, "REPGOUJONSDEFINIE")))
            return false;
    return true;
}

bool typeIntegre(int type) { return type >= 3; }

// A change to or from a slim-floor type makes the section and slab of the old
// type meaningless: the user chooses whether they take the new type's
// defaults. Between types 1 and 2 the rolled profile stays valid.
bool reinitialiserSection(int ancien, int nouveau) {
    if (ancien == nouveau || (!typeIntegre(ancien) && !typeIntegre(nouveau)))
        return false;
    return Message("?", 4, "MODIFTYPEPOUTRE") == 6;
}

// One zone over the new length, with the spacing and rows of the first zone;
// a zone without a spacing gets one row every 25 cm (the count divides by it).
void ajusterConnexion(ConnexionTravee& c, double longueur) {
    c.NombreZones = 1;
    c.LongueursZones[1] = longueur;
    if (c.EspacementsZones[1] <= 0) {
        c.EspacementsZones[1] = 25;
        c.NombresRangees[1] = 1;
    }
    NombreConnecteursZones(c);
}

// Line loads become zero loads over the whole new length, point loads go.
void effacerCharges(ProjectData& p, int k, double longueur) {
    for (int cas = 1; cas <= 3; ++cas) {
        CasDeCharges& c = p.Chargements[cas];
        for (int j = 1; j <= 3; ++j) {
            c.XoLineiques(k, j) = 0;
            c.QoLineiques(k, j) = 0;
            c.XeLineiques(k, j) = longueur;
            c.QeLineiques(k, j) = 0;
        }
        for (int j = 1; j <= 10; ++j) {
            c.XConcentrees(k, j) = 0;
            c.FConcentrees(k, j) = 0;
        }
    }
    for (int j = 1; j <= 10; ++j)
        for (int v = 1; v <= 3; ++v)
            p.ChargesConcentreesConstruction(k, j, v) = 0;
}

void ecrireGeometrie(ProjectData& p, const SaisieParametresGeneraux& s) {
    if (std::abs(p.Portees[0] - s.Portees[0]) > ToleranceCoupe ||
        std::abs(p.Portees[1] - s.Portees[1]) > ToleranceCoupe)
        p.AbscisseCoupe = s.Portees[0] + s.Portees[1] / 2;
    p.Portees = s.Portees;
    p.LargeursDisponibles = s.LargeursDisponibles;
    p.LargeursParticipantes = s.LargeursParticipantes;
}

// True when the slab took the new type's defaults.
bool changerType(ProjectData& p, const SaisieParametresGeneraux& s, bool reinitialiser) {
    const int ancien = p.TypePoutre;
    p.TypePoutre = s.TypePoutre;
    if (reinitialiser) {
        InitialiserProfil(p, p.TypePoutre);
        InitialiserDalle(p, p.TypePoutre);
    } else if (ancien == 6 && !typeIntegre(p.TypePoutre)) {
        // A rolled profile has both flanges alike, as the project file reads it back.
        p.Profil.LargeurSemelleSuperieure = p.Profil.Largeur;
    }
    // Under an edge KZT beam the plate reaches the slab edge on one side only.
    PlatRenfort& plat = p.Renfort;
    const double b = p.Profil.Largeur;
    if ((p.TypePoutre == 3 || p.TypePoutre == 4) && s.PoutreDeRive && plat.LargeurRenfort > b)
        plat.LargeurRenfort -= (plat.LargeurRenfort - b) / 2;
    // A YLM has no plate, though the section the user kept had one (a GWX).
    AccorderRenfortAuType(p);
    return reinitialiser;
}

// What the type allows of the slab, the restraint and the encasement; true
// when the slab was replaced or given to a beam that had none.
bool accorderAuType(ProjectData& p, const SaisieParametresGeneraux& s) {
    const int type = p.TypePoutre;
    bool dalleChangee = false;
    if (!typeIntegre(type) && p.DallePresente != 0 && p.TypeDalle == 4) {
        InitialiserDalle(p, type);  // precast floor units rest only on slim-floor beams
        dalleChangee = true;
    }
    if (type == 2 && p.DallePresente == 0) {
        p.DallePresente = FlagTrue;
        InitialiserDalle(p, type);
        dalleChangee = true;
    }
    if (typeIntegre(type)) {
        // The slim-floor section is cast into its slab, which holds its top flange.
        dalleChangee = dalleChangee || p.DallePresente == 0;
        p.DallePresente = FlagTrue;
        p.PoutreEnrobee = FlagFalse;
        p.MaintienContinu = FlagTrue;
        return dalleChangee;
    }
    if (!s.Enrobee) {
        p.PoutreEnrobee = FlagFalse;
    } else if (p.PoutreEnrobee == 0) {
        if (Trim(p.BetonEnrobage).empty())
            p.BetonEnrobage = p.BetonDalle;
        InitialiserArmaturesEnrobage(p);
        p.PoutreEnrobee = FlagTrue;
    }
    return dalleChangee;
}

}  // namespace

std::optional<RefusSaisie> ControlerParametresGeneraux(SaisieParametresGeneraux& s, double b,
                                                       const DisplayUnits& unites) {
    if (auto refus = controlerPortees(s, unites))
        return refus;
    if (auto refus = controlerLargeursDisponibles(s, b, unites))
        return refus;
    return controlerLargeursParticipantes(s, b, unites);
}

bool ParametresModifies(const ProjectData& p, const SaisieParametresGeneraux& s) {
    const auto differe = [](double a, double b) { return std::abs(a - b) > ToleranceChangement; };
    for (int k = 0; k <= 2; ++k)
        if (differe(p.Portees[k], s.Portees[k]))
            return true;
    for (int i = 0; i <= 1; ++i)
        if (differe(p.LargeursDisponibles[i], s.LargeursDisponibles[i]) ||
            differe(p.LargeursParticipantes[i], s.LargeursParticipantes[i]))
            return true;
    if (s.TypePoutre != p.TypePoutre || s.PoutreDeRive != (p.PoutreDeRive != 0))
        return true;
    return !typeIntegre(s.TypePoutre) && s.Enrobee != (p.PoutreEnrobee != 0);
}

IssueParametres AppliquerParametresGeneraux(ProjectData& p, const RunState& run,
                                            const SaisieParametresGeneraux& s) {
    assert(s.TypePoutre >= 1 && s.TypePoutre <= 6);
    if (!ParametresModifies(p, s))
        return IssueParametres::Inchanges;

    // Every question before the first write, so that a Cancel leaves all as it was.
    const Longueurs changeantes = longueursChangeantes(p, s);
    if (!confirmerCharges(p, run, changeantes) || !confirmerConnexions(p, run, changeantes))
        return IssueParametres::Annules;
    const bool reinitialiser = reinitialiserSection(p.TypePoutre, s.TypePoutre);
    const ProjectData avant = p;

    for (int k = 0; k <= 2; ++k) {
        if (!changeantes[k])
            continue;
        ajusterConnexion(p.Connexions[k], s.Portees[k]);
        effacerCharges(p, k, s.Portees[k]);
    }
    ecrireGeometrie(p, s);
    bool dalleChangee = false;
    if (s.TypePoutre != p.TypePoutre)
        dalleChangee = changerType(p, s, reinitialiser);
    dalleChangee = accorderAuType(p, s) || dalleChangee;
    // The analysis takes the slab weight from the permanent case: a new slab
    // brings its own, unless the user had put another value there.
    if (dalleChangee && !PoidsDalleDifferentDeCharge(avant))
        EcrirePoidsDalle(p);
    p.PoutreDeRive = toFlag(s.PoutreDeRive);
    return IssueParametres::Modifies;
}

}  // namespace zel
