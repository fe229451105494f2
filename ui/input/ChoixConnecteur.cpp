#include "ui/input/ChoixConnecteur.h"

#include "mechanics/ShearConnectors.h"

#include <cmath>

namespace zel {

namespace {

constexpr double EpaisseurSemelleMinHILTI = 0.8;  // cm
// Lower bound of the slab thickness of each default entry, cm.
constexpr double EpaisseursDalle[] = {10, 11.5, 13, 14.5, 16};

bool ecart(double a, double b, double tolerance) { return std::abs(a - b) > tolerance; }

}  // namespace

int EntreeHILTIParDefaut(double epaisseurDalle, double epaisseurSemelle, bool expert, int entrees) {
    if (!expert || !(epaisseurSemelle > EpaisseurSemelleMinHILTI))
        return -1;
    int entree = -1;
    for (double borne : EpaisseursDalle)
        if (epaisseurDalle >= borne)
            ++entree;
    return entree < entrees ? entree : -1;
}

bool ConcordeAvecCatalogue(const ConnecteurCisaillement& stocke,
                           const ConnecteurCisaillement& catalogue) {
    return !ecart(stocke.DiametreConnecteur, catalogue.DiametreConnecteur, 0.01) &&
           !ecart(stocke.HauteurConnecteur, catalogue.HauteurConnecteur, 0.01) &&
           !ecart(stocke.FyConnecteur, catalogue.FyConnecteur, 1) &&
           !ecart(stocke.FuConnecteur, catalogue.FuConnecteur, 1);
}

bool ConnecteurModifie(const ConnecteurCisaillement& stocke, const ConnecteurCisaillement& nouveau,
                       bool hilti) {
    if (EstConnecteurHILTI(stocke) != hilti || stocke.NomConnecteur != nouveau.NomConnecteur)
        return true;
    constexpr double Tolerance = 0.01;
    bool modifie = ecart(stocke.HauteurConnecteur, nouveau.HauteurConnecteur, Tolerance);
    if (hilti) {
        for (int k = 1; k <= 4; ++k)
            modifie = modifie || ecart(stocke.ResistancesHILTI[k], nouveau.ResistancesHILTI[k], Tolerance);
    } else {
        modifie = modifie || ecart(stocke.DiametreConnecteur, nouveau.DiametreConnecteur, Tolerance) ||
                  ecart(stocke.FyConnecteur, nouveau.FyConnecteur, Tolerance) ||
                  ecart(stocke.FuConnecteur, nouveau.FuConnecteur, Tolerance);
    }
    return modifie;
}

}  // namespace zel
