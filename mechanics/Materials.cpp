#include "mechanics/Materials.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/SectionConstants.h"

#include <array>

namespace zel {

namespace {

// Thickness bounds are compared as the 32-bit values the catalogues hold, so
// that a thickness equal to a bound falls on the lower step whichever way the
// two values were read.
bool auPlus(double epaisseur, double borne) {
    return static_cast<float>(epaisseur) <= static_cast<float>(borne);
}

// The value of the first step whose upper bound holds the thickness, else the last value.
template <size_t N>
double parPaliers(double epaisseur, const std::array<double, N - 1>& bornes,
                  const std::array<double, N>& valeurs) {
    for (size_t i = 0; i < bornes.size(); ++i)
        if (auPlus(epaisseur, bornes[i]))
            return valeurs[i];
    return valeurs[N - 1];
}

}  // namespace

double CoucheInferieureDalle(const ProjectData& projet) {
    switch (projet.TypeDalle) {
    case 1: return projet.EpaisseurPredalle;
    case 2:
        return projet.Bac.Hauteur + (projet.OrientationBac != 0 ? projet.Bac.HauteurHpg : 0);
    case 3: return projet.HauteurRenformis;
    default: return 0;
    }
}

double ResistanceBetonClasse(const std::string& texte) {
    const std::string classe = TrimField(texte);
    if (classe.empty() || classe[0] != 'C')
        return 0;
    // fck is the number before the "/" (the cube strength follows it): "C8/10"
    // is 8, "C200/250" 200 N/mm2.
    return Val(classe.substr(1, classe.find('/', 1) - 1)) * 10;
}

double ModuleBeton(double fck, double densite) {
    // EN 1992-1-1 Table 3.1: fcm = fck + 8 and Ecm = 22 (fcm / 10)^0.3 GPa, in N/mm2.
    double fcm = fck / 10 + 8;
    double ecm = 10 * 22000 * checkedPow(fcm / 10, 0.3);
    if (densite < 22)
        ecm *= (densite / 22) * (densite / 22);  // EN 1992-1-1 11.3.2
    return ecm;
}

double CoefficientFluage(double humidite, double fck, double densite, double h0, double t0,
                         double t) {
    // EN 1992-1-1 Annex B, with h0 in mm and fcm in N/mm2.
    const double h0mm = 10 * h0;
    const double fcm = fck / 10 + 8;
    const double racineH0 = checkedPow(h0mm, 1.0 / 3.0);
    const double termeHumidite = checkedDivide(1 - humidite / 100, 0.1 * racineH0);
    double phiRH;
    double betaH = 1.5 * (1 + checkedPow(0.012 * humidite, 18)) * h0mm;
    if (fcm <= 35) {
        phiRH = 1 + termeHumidite;
        betaH += 250;
        if (betaH > 1500)
            betaH = 1500;
    } else {
        const double alpha1 = checkedPow(35 / fcm, 0.7);
        const double alpha2 = checkedPow(35 / fcm, 0.2);
        const double alpha3 = checkedPow(35 / fcm, 0.5);
        phiRH = (1 + termeHumidite * alpha1) * alpha2;
        betaH += 250 * alpha3;
        if (betaH > 1500 * alpha3)
            betaH = 1500 * alpha3;
    }
    const double betaFcm = checkedDivide(16.8, checkedSqrt(fcm));
    const double betaT0 = checkedDivide(1, 0.1 + checkedPow(t0, 0.2));
    const double phi0 = phiRH * betaFcm * betaT0;
    const double betaC = checkedPow(checkedDivide(t - t0, betaH + t - t0), 0.3);
    double phi = phi0 * betaC;
    if (densite < 22) {
        // Lightweight concrete (EN 1992-1-1 11.3.3).
        phi *= (densite / 22) * (densite / 22);
        if (fck / 10 <= 16)
            phi *= 1.3;
    }
    return phi;
}

double CoefficientEquivalence(const ProjectData& projet, const std::string& materiau, int mode,
                              const std::string& typeCharge, double fck, double ecm,
                              double densite) {
    if (mode == 0)
        return checkedDivide(ModuleAcier, ecm);
    if (mode != 1)
        return 0;

    // Long term (EN 1994-1-1 5.4.2.2): n = n0 (1 + psiL phi(t, t0)) at t = 20 years.
    double psiL = 0;
    double t0 = 0;
    if (typeCharge == "G") {
        psiL = 1.1;
        t0 = projet.Etaiement.TypeEtaiement != 0 ? 7 : 28;
    } else if (typeCharge == "R") {
        psiL = 0.55;
        t0 = 1;
    }
    const double n0 = checkedDivide(ModuleAcier, ecm);
    if (psiL == 0)
        return n0;

    // Notional size of the concrete member.
    double h0 = 0;
    if (materiau == "DALLE") {
        switch (projet.TypeDalle) {
        case 0: h0 = projet.EpaisseurDalle; break;
        case 1: h0 = 2 * (projet.EpaisseurDalle - projet.EpaisseurPredalle); break;
        case 2: h0 = 2 * projet.EpaisseurDalle; break;
        case 3: h0 = projet.EpaisseurDalle; break;
        default: h0 = 0; break;  // no creep law: the creep coefficient raises
        }
    } else {
        h0 = projet.Profil.Largeur - projet.Profil.EpaisseurAme;
    }
    const double phi = CoefficientFluage(projet.HumiditeRelative, fck, densite, h0, t0, 7300);
    return n0 * (1 + psiL * phi);
}

double EffetRetrait(const ProjectData& projet, const PlatRenfort& renfort) {
    const double fck = ResistanceBetonClasse(projet.BetonDalle);
    const double ecm = ModuleBeton(fck, projet.DensiteBeton);
    const double n = CoefficientEquivalence(projet, "DALLE", 1, "R", fck, ecm, projet.DensiteBeton);
    double ne = -1;
    if (projet.PoutreEnrobee != 0) {
        const double fcke = ResistanceBetonClasse(projet.BetonEnrobage);
        const double ecme = ModuleBeton(fcke, 25);
        ne = CoefficientEquivalence(projet, "ENROBAGE", 1, "R", fcke, ecme, 25);
    }
    const double beff = LargeurParticipante(projet, projet.Portees[0] + projet.Portees[1] / 2);
    const double hinf = CoucheInferieureDalle(projet);
    const double e = projet.EpaisseurDalle;

    DalleSection dalle;
    dalle.beff = beff;
    dalle.e = e;
    dalle.hl = hinf;
    dalle.n = n;
    double zel = 0;
    double inertie = 0;
    InertieMixte(projet.Profil, renfort, dalle, projet.ArmaturesPoutre, ne, 1, zel, inertie);

    // First moment about the axis of the concrete that shrinks against the steel.
    const double hauteurAcier = projet.Profil.Hauteur + renfort.EpaisseurRenfort;
    const double zHaut = hauteurAcier + e;
    const double zBas = hauteurAcier + hinf;
    double moment;
    if (zBas >= zel) {
        const double ac = (e - hinf) * beff;
        moment = ac * (zHaut - (e - hinf) / 2 - zel);
    } else {
        moment = beff * (zHaut - zel) * (zHaut - zel) / 2;
    }
    return projet.RetraitBeton / 1e6 * moment * checkedDivide(ModuleAcier, n);
}

double ResistanceDalle(const ProjectData& projet, double fck, double largeur) {
    if (projet.TypeDalle < 0 || projet.TypeDalle > 3)
        return 0;
    const double hc = projet.EpaisseurDalle - CoucheInferieureDalle(projet);
    return checkedDivide(0.85 * fck * hc * largeur, projet.Coefficients.GammaC);
}

namespace {

// fy or fu (by the member pointer) of the step that holds the thickness, in daN/cm2.
double valeurCourbe(const CourbeReduction& courbe, double epaisseur, double PalierEpaisseur::*champ) {
    for (int i = 1; i <= courbe.NombrePaliers; ++i) {
        const double borneHaute =
            i < courbe.NombrePaliers ? courbe.Paliers[i + 1].Epaisseur : courbe.EpaisseurMax;
        if (!auPlus(epaisseur, courbe.Paliers[i].Epaisseur) && auPlus(epaisseur, borneHaute))
            return 10 * (courbe.Paliers[i].*champ);
    }
    return 0;
}

}  // namespace

double LimiteElastiqueNuance(const ProfilAcier& profil, double epaisseur, int modeExpert) {
    if (modeExpert != 0 && profil.ValeursImposees != 0)
        return profil.fyImpose;
    return valeurCourbe(profil.Courbe, epaisseur, &PalierEpaisseur::fy);
}

double ResistanceUltimeNuance(const ProfilAcier& profil, double epaisseur, int modeExpert) {
    if (modeExpert != 0 && profil.ValeursImposees != 0)
        return profil.fuImpose;
    return valeurCourbe(profil.Courbe, epaisseur, &PalierEpaisseur::fu);
}

double LimiteElastiqueNorme(const std::string& texte, int mode, double epaisseur) {
    const std::string nuance = TrimField(texte);
    // Nominal values and values by thickness (cm) of EN 10025-2 / -3 / -4.
    static const std::array<std::string, 5> nuances = {"S235", "S275", "S355", "S420", "S460"};
    static const std::array<std::array<double, 6>, 5> tableau = {{
        {2350, 2250, 2150, 2150, 2150, 1950},
        {2750, 2650, 2550, 2450, 2350, 2250},
        {3550, 3450, 3350, 3250, 3150, 2950},
        {4200, 4000, 3900, 3800, 3700, 3650},
        {4600, 4400, 4300, 4100, 4000, 3850},
    }};
    for (size_t g = 0; g < nuances.size(); ++g) {
        if (nuance != nuances[g])
            continue;
        if (mode == 0) {
            if (g == 4 && !auPlus(epaisseur, 6.3))
                return 4500;
            return tableau[g][0];
        }
        return parPaliers<6>(epaisseur, {1.6, 4, 6.3, 8, 10}, tableau[g]);
    }
    return 0;
}

double ResistanceUltimeNorme(const std::string& texte, double epaisseur) {
    const std::string nuance = TrimField(texte);
    // Bounds in mm, values in daN/cm2 (EN 10025-2 / -3 / -4).
    const double mm = static_cast<float>(10 * static_cast<float>(epaisseur));
    if (nuance == "S235")
        return parPaliers<3>(mm, {100, 150}, {3600, 3500, 3400});
    if (nuance == "S275")
        return parPaliers<4>(mm, {3, 100, 150}, {4300, 4100, 4000, 3800});
    if (nuance == "S355")
        return parPaliers<3>(mm, {3, 100}, {5100, 4700, 4500});
    if (nuance == "S420")
        return parPaliers<5>(mm, {40, 63, 80, 100}, {5200, 5000, 4800, 4700, 4600});
    if (nuance == "S460")
        return parPaliers<5>(mm, {40, 63, 80, 100}, {5400, 5300, 5100, 5000, 4900});
    return 0;
}

}  // namespace zel
