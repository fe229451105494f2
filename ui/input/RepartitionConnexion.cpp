#include "ui/input/RepartitionConnexion.h"

#include "core/RuntimeError.h"
#include "mechanics/ShearConnectors.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zel {

namespace {

constexpr int ZonesMax = 3;
constexpr double LongueurZoneMin = 100;  // cm

}  // namespace

bool RegleEntraxe(int typeDalle, int orientationBac, int bacInterrompu) {
    return typeDalle == 2 && orientationBac == 1 && bacInterrompu == 0;
}

Limites LimitesEspacement(const ConnecteurCisaillement& connecteur, double epaisseurDalle) {
    if (EstConnecteurHILTI(connecteur))
        return {10, std::min(60.0, 4 * epaisseurDalle)};
    return {5 * connecteur.DiametreConnecteur, std::min(80.0, 6 * epaisseurDalle)};
}

int MultipleEntraxe(double espacement, double entraxe) {
    const double rapport = checkedDivide(espacement, entraxe);
    for (int m = 1; m <= 4; ++m)
        if (std::abs(rapport - m) < 0.01)
            return m;
    return 0;
}

int CorrigerEspacements(ConnexionTravee& connexion, double entraxe) {
    int corrigees = 0;
    for (int k = 1; k <= connexion.NombreZones; ++k) {
        if (MultipleEntraxe(connexion.EspacementsZones[k], entraxe) != 0)
            continue;
        connexion.EspacementsZones[k] = entraxe;
        connexion.NombresConnecteurs[k] = NombreConnecteursZone(connexion.LongueursZones[k], entraxe);
        ++corrigees;
    }
    return corrigees;
}

Limites LimitesLongueurZone(double L, int n) {
    assert(n >= 1 && n <= ZonesMax);
    const double dmin = std::max(L / n / 10, LongueurZoneMin);
    return {dmin, L - (n - 1) * dmin};
}

IssueRepartition Repartir(ConnexionTravee& connexion, ZonesFixees& fixees, int zone, double d,
                          double L) {
    const int n = connexion.NombreZones;
    assert(zone >= 1 && zone <= n);
    const Limites limites = LimitesLongueurZone(L, n);
    if (d < limites.min)
        return IssueRepartition::TropCourte;
    if (d > limites.max)
        return IssueRepartition::TropLongue;
    int libres = 0;
    double fixe = 0;
    for (int k = 1; k <= n; ++k) {
        if (k == zone)
            continue;
        if (fixees[k])
            fixe += connexion.LongueursZones[k];
        else
            ++libres;
    }
    const double reste = L - d - fixe;
    if (libres == 0 || reste < limites.min)
        return IssueRepartition::SansPlace;
    for (int k = 1; k <= n; ++k)
        if (k != zone && !fixees[k])
            connexion.LongueursZones[k] = reste / libres;
    connexion.LongueursZones[zone] = d;
    fixees[zone] = true;
    return IssueRepartition::Appliquee;
}

namespace {

// Every zone the length L / n and one row.
void egaliser(ConnexionTravee& connexion, double L) {
    for (int k = 1; k <= connexion.NombreZones; ++k) {
        connexion.LongueursZones[k] = L / connexion.NombreZones;
        connexion.NombresRangees[k] = 1;
    }
}

}  // namespace

bool AjouterZone(ConnexionTravee& connexion, double L) {
    if (connexion.NombreZones >= ZonesMax)
        return false;
    const int n = ++connexion.NombreZones;
    if (n > 1)
        connexion.EspacementsZones[n] = connexion.EspacementsZones[n - 1];
    egaliser(connexion, L);
    return true;
}

bool SupprimerZone(ConnexionTravee& connexion, double L) {
    if (connexion.NombreZones <= 1)
        return false;
    --connexion.NombreZones;
    egaliser(connexion, L);
    return true;
}

bool ConnexionModifiee(const ConnexionTravee& copie, const ConnexionTravee& stockee, bool hilti) {
    for (int k = 1; k <= copie.NombreZones; ++k) {
        if (std::abs(copie.EspacementsZones[k] - stockee.EspacementsZones[k]) > 0.01 ||
            std::abs(copie.LongueursZones[k] - stockee.LongueursZones[k]) > 0.01 ||
            copie.NombresRangees[k] != stockee.NombresRangees[k] ||
            copie.NombresConnecteurs[k] != stockee.NombresConnecteurs[k])
            return true;
        if (hilti && copie.OrientationsHILTI[k] != stockee.OrientationsHILTI[k])
            return true;
    }
    return false;
}

int TotalConnecteurs(const ConnexionTravee& connexion) {
    int total = 0;
    for (int k = 1; k <= connexion.NombreZones; ++k)
        total += connexion.NombresRangees[k] * connexion.NombresConnecteurs[k];
    return total;
}

}  // namespace zel
