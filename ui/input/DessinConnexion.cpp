#include "ui/input/DessinConnexion.h"

namespace zel {

namespace {

const QColor GrisLimiteZone(192, 192, 192);

// Connector j of the zone stands at its margin (the zone less the connectors'
// run, halved) plus (j - 1) spacings; its rows are evenly spread across H.
void dessinerZone(DrawTarget& cible, double x0, double s, double Lk, double ek, int Nk, int Rk) {
    if (Rk <= 0 || ek <= 0)
        return;
    const double H = cible.scaleHeight();
    const double marge = (Lk - (Nk - 1) * ek) / 2;
    for (int j = 1; j <= Nk; ++j) {
        const double x = x0 + (marge + (j - 1) * ek) * s;
        for (int r = 1; r <= Rk; ++r)
            cible.circle(x, (r - 0.5) * H / Rk, H / 20);
    }
}

}  // namespace

void DessinConnexion(DrawTarget& cible, const ConnexionTravee& connexion, double L) {
    if (!(L > 0))
        return;
    const double W = cible.scaleWidth();
    const double H = cible.scaleHeight();
    const double s = W / L;
    double x0 = 0;
    for (int k = 1; k <= connexion.NombreZones; ++k) {
        const double Lk = connexion.LongueursZones[k];
        dessinerZone(cible, x0, s, Lk, connexion.EspacementsZones[k], connexion.NombresConnecteurs[k],
                     connexion.NombresRangees[k]);
        x0 += Lk * s;
        if (k < connexion.NombreZones) {
            const QColor plume = cible.color();
            cible.setColor(GrisLimiteZone);
            cible.line(x0, 0, x0, H);
            cible.setColor(plume);
        }
    }
}

}  // namespace zel
