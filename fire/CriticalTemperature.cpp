#include "fire/CriticalTemperature.h"

#include <algorithm>
#include <cmath>

namespace zel {

bool ResistePoutreFeu(const PoutreFeu& poutre, const PassageFeu& passage, double theta,
                      double protege) {
    const BilanFeu b =
        poutre.resistance.projet.TypePoutre == 1
            ? BilanPoutreAcierFeu(poutre, passage, theta, protege)
            : BilanPoutreMixteFeu(poutre, passage, TemperaturesParties{theta, theta, theta, theta});
    return b.resiste();
}

namespace {

// Whole degrees, halves to the even degree.
double entier(double x) { return std::nearbyint(x); }

constexpr double TemperatureMaximale = 1199;
// Far more passes than a monotonic search needs (about twenty): a beam whose
// resistance does not fall with the temperature ends there.
constexpr int PassagesMaximum = 400;

}  // namespace

double CalculTemperatureCritique(const PoutreFeu& poutre, int combinaison, int disposition,
                                 double protege) {
    PassageFeu passage;
    passage.combinaison = combinaison;
    passage.disposition = disposition;
    passage.deversement = poutre.resistance.projet.MaintienContinu == 0;
    const auto resiste = [&](double theta) {
        return ResistePoutreFeu(poutre, passage, theta, protege);
    };

    double haut = TemperatureMaximale, bas = 20, plancher = 20;
    for (int c = 0; c < PassagesMaximum; ++c) {
        const bool resisteHaut = resiste(haut);
        const bool resisteBas = resiste(bas);
        const double suivant = haut - bas > 50 ? haut + 100 : haut + 10;
        if (resisteBas && bas < plancher)
            plancher = bas;
        if (haut - bas <= 1 && !resisteHaut)
            return bas;
        if (c == 0 && !resisteBas)
            return bas;  // fails at 20 degC
        if (!resisteHaut && resisteBas) {
            haut = haut - bas < 2 ? haut + 1 : entier((bas + haut) / 2);
        } else if (resisteHaut && resisteBas) {
            // The factors end at 1200 degC: a beam resisting at 1199 keeps 1199.
            if (haut >= TemperatureMaximale)
                return TemperatureMaximale;
            bas = entier(haut);
            haut = std::min(entier((suivant + haut) / 2), TemperatureMaximale);
            if (bas < plancher)
                bas = plancher;
        } else {
            const double ecart = haut - bas;
            haut = bas;
            bas = std::max(bas - ecart, 20.0);
        }
    }
    return bas;
}

}  // namespace zel
