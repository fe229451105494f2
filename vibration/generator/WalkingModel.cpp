#include "vibration/generator/WalkingModel.h"

#include "core/RuntimeError.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zel::vibration::modele {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double PoidsMoyen = 750.0;      // N
constexpr double EcartPoids = 150.0;      // N
constexpr double PasMoyen = 1.99;         // Hz
constexpr double Fractile = 0.9;

// K_i = pente x fs + constante, i = 1 .. 8, for fs <= 1.75 Hz, 1.75 < fs < 2 Hz
// and fs >= 2 Hz (HiVoSS background document, single-footfall load function:
// F(t)/G = sum K_i t^i, t in seconds).
//
// Three constants differ from the set first transcribed here: K_7 and K_8 of
// the lowest band (-33314 and 12601 there) and K_8 of the middle band (135289
// there). The bands are fitted to meet at their edges: K_1 .. K_6 meet at
// 1.75 Hz and K_2 .. K_7 at 2.0 Hz in the transcribed set, and these three
// constants are the ones that make K_7 and K_8 meet too. With them every band
// returns to within 0.7 G of zero at the end of the contact from 1.5 to 2.3 Hz,
// where the transcribed lower bands ended at -17 G to -1000 G, and the model
// meets the published chart rows with an RMS log error of 0.10 against 0.24.
struct Coefficient {
    double pente, constante;
};
constexpr Coefficient Lent[8] = {{-8, 38},        {376, -844},     {-2804, 6025},
                                 {6308, -16573},  {1732, 13619},   {-24648, 16045},
                                 {31836, -33614}, {-12948, 15530}};
constexpr Coefficient Moyen[8] = {{24, -18},          {-404, 521},        {4224, -6274},
                                  {-29144, 45468},    {109976, -175808},  {-217424, 353403},
                                  {212776, -350259},  {-81572, 135622}};
constexpr Coefficient Rapide[8] = {{75, -120.4},       {-1720, 3153},      {17055, -31936},
                                   {-94265, 175710},   {298940, -553736},  {-529390, 977335},
                                   {481665, -888037},  {-174265, 321008}};

// A polynomial by its coefficients c[0] + c[1] t + ... + c[8] t^8.
using Polynome = std::array<double, 9>;

double valeur(const Polynome& c, double t) {
    double v = 0;
    for (int i = 8; i >= 0; --i)
        v = v * t + c[i];
    return v;
}

Polynome derivee(const Polynome& c) {
    Polynome d{};
    for (int i = 1; i <= 8; ++i)
        d[i - 1] = i * c[i];
    return d;
}

Polynome polynomeAppui(double fs) {
    const std::array<double, 8> k = coefficientsAppui(fs);
    Polynome c{};
    for (int i = 1; i <= 8; ++i)
        c[i] = k[i - 1];
    return c;
}

// The stretches of [0, ts] where the footfall pushes (F > 0): its roots found
// by a sign change on a fine grid, then bisection.
std::vector<std::pair<double, double>> appuiPositif(const Polynome& c, double ts) {
    constexpr int Pas = 512;
    std::vector<std::pair<double, double>> morceaux;
    // F(0) = 0: the sign just after the heel strike is that of K_1.
    bool positif = c[1] > 0;
    double debut = 0, avant = 0;
    for (int j = 1; j <= Pas; ++j) {
        const double t = ts * j / Pas;
        if ((valeur(c, t) > 0) != positif) {
            double bas = avant, haut = t;
            for (int n = 0; n < 60; ++n) {
                const double milieu = 0.5 * (bas + haut);
                ((valeur(c, milieu) > 0) == positif ? bas : haut) = milieu;
            }
            const double racine = 0.5 * (bas + haut);
            if (positif)
                morceaux.emplace_back(debut, racine);
            debut = racine;
            positif = !positif;
        }
        avant = t;
    }
    if (positif)
        morceaux.emplace_back(debut, ts);
    return morceaux;
}

// Integral over [a, b] of p(t) e^{s t}, s = -i w: by parts,
// e^{s t} sum_k (-1)^k p^(k)(t) / s^(k+1) between a and b; for w = 0 the
// antiderivative of p.
std::complex<double> integralePolynome(const Polynome& c, double a, double b, double w) {
    if (w == 0) {
        double v = 0;
        for (int i = 0; i <= 8; ++i)
            v += c[i] * (std::pow(b, i + 1) - std::pow(a, i + 1)) / (i + 1);
        return v;
    }
    const std::complex<double> s(0.0, -w);
    const std::complex<double> eb = std::polar(1.0, -w * b), ea = std::polar(1.0, -w * a);
    std::complex<double> somme = 0, puissance = s;
    Polynome d = c;
    double signe = 1;
    for (int k = 0; k <= 8; ++k) {
        somme += signe * (valeur(d, b) * eb - valeur(d, a) * ea) / puissance;
        d = derivee(d);
        puissance *= s;
        signe = -signe;
    }
    return somme;
}

double normale(double x) { return 0.5 * std::erfc(-x / std::numbers::sqrt2); }

}  // namespace

double dureeContact(double fs) { return 2.6606 - 1.757 * fs + 0.3844 * fs * fs; }

std::array<double, 8> coefficientsAppui(double fs) {
    const Coefficient* bande = fs <= 1.75 ? Lent : fs < 2.0 ? Moyen : Rapide;
    std::array<double, 8> k{};
    for (int i = 0; i < 8; ++i)
        k[i] = bande[i].pente * fs + bande[i].constante;
    return k;
}

double forceAppui(double fs, double t) { return valeur(polynomeAppui(fs), t); }

std::complex<double> integraleAppui(double fs, double w) {
    const double ts = dureeContact(fs);
    assert(ts > 0);
    const Polynome c = polynomeAppui(fs);
    std::complex<double> somme = 0;
    for (const auto& [a, b] : appuiPositif(c, ts))
        somme += integralePolynome(c, a, b, w);
    return somme;
}

std::array<double, NombreHarmoniques> amplitudesHarmoniques(double fs) {
    std::array<double, NombreHarmoniques> a{};
    for (int h = 1; h <= NombreHarmoniques; ++h) {
        // c_h = fs x (Fourier integral of one footfall); amplitude 2 |c_h|.
        a[h - 1] = 2.0 * fs * std::abs(integraleAppui(fs, 2.0 * Pi * h * fs));
    }
    return a;
}

namespace {

// Square of the steady-state velocity amplitude (m/s) of a mode (angular
// frequency wn, damping ratio zeta, mass 1 kg) under a unit force at w:
// w^2 / ((wn^2 - w^2)^2 + (2 zeta wn w)^2).
double carreVitesseUnitaire(double w, double wn, double zeta) {
    const double d = wn * wn - w * w, a = 2.0 * zeta * wn * w;
    assert(d * d + a * a > 0);
    return w * w / (d * d + a * a);
}

}  // namespace

double vitesseHarmonique(double force, double fForce, double fMode, double zeta, double masse) {
    assert(masse > 0);
    return force / masse *
           std::sqrt(carreVitesseUnitaire(2.0 * Pi * fForce, 2.0 * Pi * fMode, zeta));
}

double ponderation(double fh) { return 1.0 / std::sqrt(1.0 + (5.6 / fh) * (5.6 / fh)); }

ModeleMarche::ModeleMarche(const ParametresMarche& p) : p_(p) {
    assert(p.sigma > 0 && p.echelle > 0);
    double somme = 0;
    for (int i = 0; i < NombrePas; ++i) {
        pas_[i] = 1.3 + 0.01 * i;
        const double z = (pas_[i] - PasMoyen) / p.sigma;
        poids_[i] = std::exp(-0.5 * z * z);
        somme += poids_[i];
        const std::array<double, NombreHarmoniques> a = amplitudesHarmoniques(pas_[i]);
        for (int h = 1; h <= NombreHarmoniques; ++h) {
            pulsations_[i][h - 1] = 2.0 * Pi * h * pas_[i];
            ponderees_[i][h - 1] = a[h - 1] * ponderation(h * pas_[i]);
        }
    }
    for (double& w : poids_)
        w /= somme;
}

double ModeleMarche::K(double f, double D) const {
    assert(f > 0 && D > 0);
    const double wn = 2.0 * Pi * f, zeta = D / 100.0;
    // Weighted RMS velocity (mm/s) for a body weight of 1 N on a 1 kg mode:
    // the harmonics' weighted amplitudes a give v_h = a sqrt(carre), RMS
    // sqrt(sum v_h^2 / 2).
    std::array<double, NombrePas> u{};
    for (int i = 0; i < NombrePas; ++i) {
        double carres = 0;
        for (int h = 0; h < NombreHarmoniques; ++h) {
            const double a = ponderees_[i][h];
            carres += a * a * carreVitesseUnitaire(pulsations_[i][h], wn, zeta) / 2.0;
        }
        u[i] = 1000.0 * std::sqrt(carres);
    }
    // 90 % fractile of G u(fs): P(G u <= K) = sum over fs of w Phi((K/u - G0)/sG),
    // solved for x = ln K by Newton steps kept inside a shrinking bracket.
    auto ecart = [&](double x) {
        const double k = std::exp(x);
        double p = 0, pente = 0;  // P and dP/dx
        for (int i = 0; i < NombrePas; ++i) {
            const double z = (k / u[i] - PoidsMoyen) / EcartPoids;
            p += poids_[i] * normale(z);
            pente += poids_[i] * std::exp(-0.5 * z * z) * k / (u[i] * EcartPoids);
        }
        return std::pair{p - Fractile, pente / std::sqrt(2.0 * Pi)};
    };
    double bas = std::log(1e-3), haut = std::log(1e9), x = std::log(PoidsMoyen * u[NombrePas / 2]);
    for (int n = 0; n < 200; ++n) {
        const auto [e, pente] = ecart(x);
        (e < 0 ? bas : haut) = x;
        const double newton = pente > 0 ? x - e / pente : bas;
        const double suivant = newton > bas && newton < haut ? newton : 0.5 * (bas + haut);
        if (std::abs(suivant - x) < 1e-13)
            break;
        x = suivant;
    }
    return checkedFinite(p_.echelle * std::exp(x));
}

}  // namespace zel::vibration::modele
