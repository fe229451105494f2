#include "vibration/EvaluationOSRMS90.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zel::vibration {

namespace {

constexpr double MasseMin = 100.0;
constexpr double MasseMax = 100000.0;

// Class k lies between boundary curves k-1 and k; "!" is beyond class F.
const std::array<const char*, 7> Lettres{"!", "F", "E", "D", "C", "B", "A"};
constexpr std::array<double, 7> Niveaux{51.2, 12.8, 3.2, 0.8, 0.2, 0.1, 0.0};

double log10Strict(double x) {
    if (!(x > 0))
        raiseError(ErrorNumber::InvalidCall, "logarithm of " + plainText(x));
    const double ln10 = std::log(10.0);
    return std::log(x) / ln10;
}

double puissance10(double v) { return checkedPow(10.0, v); }

bool presente(double m) { return m != -1; }

// Log of q at fc, interpolated log-log in frequency between rows i-1 and i.
double interpolerFrequence(double qAvant, double qApres, double f1, double f2, double fc) {
    const double lApres = log10Strict(qApres);
    return lApres + checkedDivide(log10Strict(qAvant) - lApres, log10Strict(f1) - log10Strict(f2)) *
                        (log10Strict(fc) - log10Strict(f2));
}

// Log-log line through (x1, y1) and (x2, y2), at log Mc.
double droite(double x1, double y1, double x2, double y2, double Mc) {
    return y2 + checkedDivide(y1 - y2, x1 - x2) * (log10Strict(Mc) - x2);
}

ResultatOSRMS90 surLigne(const AbaqueOSRMS90& a, int i, double Mc) {
    const std::vector<double>& m = a.Lignes.at(i).MassesLimites;
    if (m.size() != 6)
        raiseError(ErrorNumber::SubscriptOutOfRange, "chart row " + std::to_string(i) + " not set");
    int kPremier = -1;
    for (int k = 0; k < 6 && kPremier < 0; ++k)
        if (presente(m[k]))
            kPremier = k;
    int finales = 0;
    for (int k = 5; k >= 1 && !presente(m[k]); --k)
        ++finales;
    int pos = 0;
    for (int k = 0; k < 6; ++k)
        if (presente(m[k]) && Mc > m[k])
            pos = k + 1;
    bool dessous = false, dessus = false;
    if (pos == 0) {
        dessous = true;
        pos = kPremier;
    } else if (pos + finales == 6) {
        dessus = true;
    }
    if (pos == 0)
        return {"!", Niveaux[0]};
    if (pos == 6)
        return {"A", Niveaux[5]};
    if (Mc == m[pos])
        return {std::string(Lettres[pos]) + " & " + Lettres[pos + 1], Niveaux[pos]};
    double x1, y1, x2, y2;
    if (dessous) {
        x1 = log10Strict(MasseMin), y1 = log10Strict(a.ValeurMasseMin.at(i));
        x2 = log10Strict(m[pos]), y2 = log10Strict(Niveaux[pos]);
    } else if (dessus) {
        x1 = log10Strict(m[pos - 1]), y1 = log10Strict(Niveaux[pos - 1]);
        x2 = log10Strict(MasseMax), y2 = log10Strict(a.ValeurMasseMax.at(i));
    } else {
        x1 = log10Strict(m[pos - 1]), y1 = log10Strict(Niveaux[pos - 1]);
        x2 = log10Strict(m[pos]), y2 = log10Strict(Niveaux[pos]);
    }
    return {Lettres[pos], puissance10(droite(x1, y1, x2, y2, Mc))};
}

ResultatOSRMS90 entreLignes(const AbaqueOSRMS90& a, int i, double fc, double Mc) {
    const std::vector<double>& lo = a.Lignes.at(i - 1).MassesLimites;
    const std::vector<double>& hi = a.Lignes.at(i).MassesLimites;
    if (lo.size() != 6 || hi.size() != 6)
        raiseError(ErrorNumber::SubscriptOutOfRange, "chart row " + std::to_string(i) + " not set");
    const double f1 = a.Frequences[i - 1], f2 = a.Frequences[i];
    auto premiere = [](const std::vector<double>& m) {
        for (int k = 0; k < 6; ++k)
            if (presente(m[k]))
                return k;
        return 6;
    };
    const int kDebut = std::max(premiere(lo), premiere(hi));
    std::array<double, 6> E{};
    for (int k = 0; k < 6; ++k) {
        if (presente(lo[k]) && presente(hi[k]))
            E[k] = puissance10(interpolerFrequence(lo[k], hi[k], f1, f2, fc));
        else
            E[k] = k < kDebut ? MasseMin : MasseMax;
    }
    int pos = 5;
    for (int k = 0; k <= 4; ++k)
        if (Mc < E[k]) {
            pos = k;
            break;
        }
    if (pos == 0)
        return {"!", Niveaux[0]};
    if (pos == 5 && Mc > E[5])
        return {"A", Niveaux[5]};
    auto bordLourd = [&]() {
        return interpolerFrequence(a.ValeurMasseMax.at(i - 1), a.ValeurMasseMax.at(i), f1, f2, fc);
    };
    if (E[pos - 1] == MasseMax && E[pos] == MasseMax) {
        int k0 = 0;
        while (E[k0] != MasseMax)
            ++k0;
        return {Lettres[k0], puissance10(bordLourd())};
    }
    const double Y1 = E[pos - 1] == MasseMin
                          ? interpolerFrequence(a.ValeurMasseMin.at(i - 1), a.ValeurMasseMin.at(i),
                                                f1, f2, fc)
                          : log10Strict(Niveaux[pos - 1]);
    const double Y2 = E[pos] == MasseMax ? bordLourd() : log10Strict(Niveaux[pos]);
    return {Lettres[pos], puissance10(droite(log10Strict(E[pos - 1]), Y1, log10Strict(E[pos]), Y2, Mc))};
}

}  // namespace

void LoadVibrationChart(const double& D, AbaqueOSRMS90& abaque) {
    for (int n = 1; n <= 9; ++n)
        if (D == n) {
            RemplirAbaque(abaque, TablesAbaques[n - 1]);
            return;
        }
}

ResultatOSRMS90 evaluerSurAbaque(const AbaqueOSRMS90& a, double f, double M) {
    const double fc = std::max(1.0, std::min(20.0, f));
    const double Mc = std::max(MasseMin, std::min(MasseMax, M));
    int i = 0;
    while (i < a.NombreFrequences && !(fc <= a.Frequences[i]))
        ++i;
    if (i >= a.NombreFrequences)
        raiseError(ErrorNumber::SubscriptOutOfRange,
                   "no chart row at or above " + plainText(fc) + " Hz");
    if (fc == a.Frequences[i])
        return surLigne(a, i, Mc);
    if (i == 0)
        raiseError(ErrorNumber::SubscriptOutOfRange, "no chart row below " + plainText(fc) + " Hz");
    return entreLignes(a, i, fc, Mc);
}

namespace {

AbaqueOSRMS90 abaqueDe(const double& D) {
    AbaqueOSRMS90 abaque;
    LoadVibrationChart(D, abaque);
    if (abaque.NombreFrequences == 0)
        raiseError(ErrorNumber::SubscriptOutOfRange,
                   "no OS-RMS90 chart for a total damping of " + plainText(D) +
                       " % (whole 1 to 9 %)");
    return abaque;
}

}  // namespace

DomaineAbaque domaineAbaque(const double& D) {
    const AbaqueOSRMS90 abaque = abaqueDe(D);
    return {abaque.Frequences.front(), abaque.Frequences.back(), MasseMin, MasseMax};
}

void EvaluerOSRMS90(const double& D, const double& f, const double& M, std::string& classe,
                    double& valeur) {
    const ResultatOSRMS90 r = evaluerSurAbaque(abaqueDe(D), f, M);
    classe = r.classe;
    valeur = r.valeur;
}

}  // namespace zel::vibration
