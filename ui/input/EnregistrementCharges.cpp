#include "ui/input/EnregistrementCharges.h"

#include "core/Flag.h"
#include "mechanics/SelfWeights.h"

#include <cmath>

namespace zel {

namespace {

bool existe(const BoundedArray<double>& portees, int s) { return portees[s] > 0; }

// Tolerances of the comparison: a difference within them is no change.
constexpr double ToleranceSurfacique = 0.0001;  // daN/cm2
constexpr double ToleranceLineique = 0.001;     // cm, daN/cm
constexpr double TolerancePonctuelle = 0.1;     // cm, daN
constexpr double TolerancePsi = 0.001;

bool ecart(double a, double b, double tolerance) { return std::abs(a - b) > tolerance; }

// A point-load slot has one position for the three load cases and the
// construction table, which the dialog gives them all; a file may hold
// another under a slot that carries no load, which places nothing.
bool sansCharge(double charge) { return !ecart(charge, 0, TolerancePonctuelle); }

bool casModifie(const CasDeCharges& a, const CasDeCharges& b, const BoundedArray<double>& portees) {
    if (a.NomCas != b.NomCas)
        return true;
    // A psi changed by the tolerance itself counts.
    if (!(std::abs(a.Psi0 - b.Psi0) < TolerancePsi) || !(std::abs(a.Psi1 - b.Psi1) < TolerancePsi) ||
        !(std::abs(a.Psi2 - b.Psi2) < TolerancePsi))
        return true;
    for (int s = 0; s <= 2; ++s) {
        if (!existe(portees, s))
            continue;
        for (int k = 1; k <= 2; ++k)
            if (ecart(a.ChargesSurfaciques(s, k), b.ChargesSurfaciques(s, k), ToleranceSurfacique))
                return true;
        for (int k = 1; k <= 3; ++k)
            if (ecart(a.XoLineiques(s, k), b.XoLineiques(s, k), ToleranceLineique) ||
                ecart(a.QoLineiques(s, k), b.QoLineiques(s, k), ToleranceLineique) ||
                ecart(a.XeLineiques(s, k), b.XeLineiques(s, k), ToleranceLineique) ||
                ecart(a.QeLineiques(s, k), b.QeLineiques(s, k), ToleranceLineique))
                return true;
        for (int k = 1; k <= 10; ++k) {
            if (ecart(a.FConcentrees(s, k), b.FConcentrees(s, k), TolerancePonctuelle))
                return true;
            if (sansCharge(a.FConcentrees(s, k)))
                continue;  // no position to keep (see ChargesModifiees)
            if (ecart(a.XConcentrees(s, k), b.XConcentrees(s, k), TolerancePonctuelle))
                return true;
        }
    }
    return false;
}

void activerLignes(BoundedArray<Combinaison>& lignes, bool q1, bool q2) {
    lignes[1].Active = FlagTrue;
    lignes[2].Active = toFlag(q2);
    if (q2) {
        lignes[3].Active = toFlag(q1);
        lignes[4].Active = toFlag(q1);
    }
}

// Q1 leads rows 1 and 3, Q2 rows 2 and 4.
bool menePar(int rangee, CasVariables cas) { return rangee % 2 == 0 ? cas.q2 : cas.q1; }

void completerLignes(BoundedArray<Combinaison>& lignes, CasVariables avant, CasVariables apres) {
    BoundedArray<Combinaison> defaut = lignes;
    activerLignes(defaut, apres.q1, apres.q2);
    const CasVariables allumes{apres.q1 && !avant.q1, apres.q2 && !avant.q2};
    for (int r = 1; r <= 4; ++r)
        if (menePar(r, allumes) && defaut[r].Active != FlagFalse)
            lignes[r].Active = FlagTrue;
}

}  // namespace

void FinsLineiquesSurPortees(BoundedArray<CasDeCharges>& chargements,
                             const BoundedArray<double>& portees) {
    for (int cas = 1; cas <= 3; ++cas)
        for (int s = 0; s <= 2; ++s)
            for (int k = 1; k <= 3; ++k) {
                double& xe = chargements[cas].XeLineiques(s, k);
                if (xe <= 0)
                    xe = portees[s];
            }
}

DonneesCharges chargesLues(const ProjectData& p) {
    DonneesCharges d{p.Chargements, p.ChargesConcentreesConstruction, p.ChargeConstruction};
    FinsLineiquesSurPortees(d.Chargements, p.Portees);
    return d;
}

bool ChargesModifiees(const DonneesCharges& a, const DonneesCharges& b,
                      const BoundedArray<double>& portees) {
    if (ecart(a.ChargeConstruction, b.ChargeConstruction, ToleranceSurfacique))
        return true;
    for (int s = 0; s <= 2; ++s) {
        if (!existe(portees, s))
            continue;
        for (int k = 1; k <= 10; ++k) {
            const auto& ca = a.ChargesConcentreesConstruction;
            const auto& cb = b.ChargesConcentreesConstruction;
            if (ecart(ca(s, k, 2), cb(s, k, 2), TolerancePonctuelle) ||
                ecart(ca(s, k, 3), cb(s, k, 3), TolerancePonctuelle))
                return true;
            const bool chargee = !sansCharge(ca(s, k, 2)) || !sansCharge(ca(s, k, 3));
            if (chargee && ecart(ca(s, k, 1), cb(s, k, 1), TolerancePonctuelle))
                return true;
        }
    }
    for (int cas = 1; cas <= 3; ++cas)
        if (casModifie(a.Chargements[cas], b.Chargements[cas], portees))
            return true;
    return false;
}

void EcrireCharges(const DonneesCharges& saisies, ProjectData& p) {
    p.ChargeConstruction = saisies.ChargeConstruction;
    for (int s = 0; s <= 2; ++s) {
        if (!existe(p.Portees, s))
            continue;
        for (int k = 1; k <= 10; ++k)
            for (int c = 1; c <= 3; ++c)
                p.ChargesConcentreesConstruction(s, k, c) =
                    saisies.ChargesConcentreesConstruction(s, k, c);
    }
    p.Chargements = saisies.Chargements;
}

void ActiverCasDeCharges(ProjectData& p) {
    p.Chargements[1].CasActif = FlagTrue;
    for (int cas = 2; cas <= 3; ++cas) {
        bool charge = false;
        for (int s = 0; s <= 2; ++s)
            charge = charge || (existe(p.Portees, s) && TraveeChargee(p, s, cas) != FlagFalse);
        p.Chargements[cas].CasActif = toFlag(charge);
    }
}

void ActiverCombinaisons(ProjectData& p) {
    const CasVariables cas = CasVariablesActifs(p);
    activerLignes(p.CombinaisonsELU, cas.q1, cas.q2);
    activerLignes(p.CombinaisonsELS, cas.q1, cas.q2);
}

CasVariables CasVariablesActifs(const ProjectData& p) {
    return {p.Chargements[2].CasActif != FlagFalse, p.Chargements[3].CasActif != FlagFalse};
}

void CompleterCombinaisons(ProjectData& p, CasVariables avant) {
    const CasVariables apres = CasVariablesActifs(p);
    completerLignes(p.CombinaisonsELU, avant, apres);
    completerLignes(p.CombinaisonsELS, avant, apres);
}

}  // namespace zel
