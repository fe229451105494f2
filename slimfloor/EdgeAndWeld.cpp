#include "slimfloor/EdgeAndWeld.h"

#include "checks/PlateWeld.h"
#include "core/Helpers.h"
#include "core/RuntimeError.h"
#include "mechanics/Materials.h"
#include "slimfloor/SlimFloorConstants.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace zel {

namespace {

// Level of the web root examined, and the first moment about the centroid
// of the parts below it.
struct RacineAme {
    double z0 = 0, S = 0;
};

RacineAme racineAme(const SectionVerifiee& s) {
    const ProfilAcier& p = s.profil;
    const double b = p.Largeur, tw = p.EpaisseurAme, tf = p.EpaisseurSemelle, r = p.RayonRaccord;
    const double br = s.renfort.LargeurRenfort, tp = s.renfort.EpaisseurRenfort;
    const double zG = s.integree.CentreGravite, Ac = AireDeuxCongesR2 * r * r;
    switch (s.type) {
    case 3:
        return {tp + tf + r, br * tp * (tp / 2 - zG) + b * tf * (tp + tf / 2 - zG) +
                                 Ac * (tp + tf + CentreDeuxConges * r - zG) +
                                 tw * r * (tp + tf + r / 2 - zG)};
    case 4: return {tp, br * tp * (tp / 2 - zG)};
    default:
        return {tf + r, b * tf * (tf / 2 - zG) + Ac * (tf + CentreDeuxConges * r - zG) +
                            tw * r * (tf + r / 2 - zG)};
    }
}

[[noreturn]] void sansResistance(const std::string& nuance, double epaisseur) {
    std::ostringstream texte;
    texte << "Steel grade \"" << nuance << "\" has no ultimate strength fu for a thickness of "
          << epaisseur << " cm (EN 1993-1-8 4.5.3.2)";
    throw RuntimeError(ErrorNumber::InvalidCall, texte.str());
}

// A throat thicker than the thinner part joined cannot be laid.
bool auDelaDeLaBorne(const SectionVerifiee& s, double a) {
    const double tPiece = s.type == 3 ? s.profil.EpaisseurSemelle : s.profil.EpaisseurAme;
    return a + 0.01 > std::min(s.renfort.EpaisseurRenfort, tPiece) + 1e-9;
}

}  // namespace

double NiveauRacineAme(const SectionVerifiee& s) { return racineAme(s).z0; }

void VerificationLocalePoutreRive(const SectionVerifiee& s, double q, double V, double M, double P,
                                  double fy, double gammaM0, double& taux) {
    if (s.type < 3 || s.type > 6)
        return;
    const double tw = s.profil.EpaisseurAme, I = s.integree.InertieY;
    const RacineAme racine = racineAme(s);
    const double sigmaX = checkedDivide(M * (racine.z0 - s.integree.CentreGravite), I);
    const double tau = checkedDivide(V * racine.S, tw * I);
    // The slab load at q/2 from the axis bends the web across; it also
    // presses on it.
    const double sigmaLoc = checkedDivide(q * P / 2, tw * tw / 6);
    const double sigmaZ = checkedDivide(-P, tw);
    const double fd = checkedDivide(fy, gammaM0);
    for (double sigma : {sigmaZ + sigmaLoc, sigmaZ - sigmaLoc}) {
        const double eq =
            std::sqrt(sigmaX * sigmaX + sigma * sigma - sigmaX * sigma + 3 * tau * tau);
        taux = ValeurMax(taux, checkedDivide(eq, fd));
    }
}

double TauxSoudurePoutreIntegree(const SectionVerifiee& s, const ResistanceSoudure& r, double q,
                                 double w, double V, double P1, double P2, double a) {
    const ProfilAcier& p = s.profil;
    const PlatRenfort& plat = s.renfort;
    const double tp = plat.EpaisseurRenfort, br = plat.LargeurRenfort;
    const double zG = s.integree.CentreGravite, I = s.integree.InertieY;
    const double tPiece = s.type == 3 ? p.EpaisseurSemelle : p.EpaisseurAme;

    // The weaker part governs; beta_w the smaller of the two grades'.
    if (!(r.fuProfil > 0))
        sansResistance(p.Nuance, tPiece);
    const double fuPlat = ResistanceUltimeNorme(plat.NuanceRenfort, tp);
    if (!(fuPlat > 0))
        sansResistance(plat.NuanceRenfort, tp);
    const double fu = std::min(r.fuProfil, fuPlat);
    const double betaW = std::min(CorrelationSoudure(p.Nuance), CorrelationSoudure(plat.NuanceRenfort));

    // First moment of the plate about the centroid: its longitudinal shear.
    const double Sp = s.type == 5 ? br * tp * (p.HauteurTe + tp / 2 - zG) : br * tp * (tp / 2 - zG);
    const double tauPar = checkedDivide(V * Sp, 2 * I * a);
    double sigmaPerp = 0;
    if (s.type == 3 || s.type == 4) {
        // The transverse forces on the two weld lines d apart.
        const double d = s.type == 3 ? w : 1.414 * a + w;
        double F1, F2;
        if (s.rive()) {
            F1 = checkedDivide(-P2 * (br - s.excentricite()), d);
            F2 = P2 + F1;
        } else {
            F1 = checkedDivide((q - d) * P1 - (q + d) * P2, 2 * d);
            F2 = P1 + P2 + F1;
        }
        const double Fw = ValeurMax(std::abs(F2), std::abs(F1));
        sigmaPerp = checkedDivide(-Fw, std::sqrt(2.0) * a);
    }
    const double tauPerp = sigmaPerp;
    // EN 1993-1-8 4.5.3.2(6), equation (4.1).
    const double ratio1 = std::sqrt(sigmaPerp * sigmaPerp + 3 * (tauPerp * tauPerp + tauPar * tauPar)) /
                          (fu / (betaW * r.gammaM2));
    const double ratio2 = std::abs(sigmaPerp) / (0.9 * fu / r.gammaM2);
    return ValeurMax(ratio1, ratio2);
}

double GorgeMaximaleSoudure(const SectionVerifiee& s, double aDepart) {
    double a = aDepart;
    while (!auDelaDeLaBorne(s, a))
        a = static_cast<float>(a + 0.01);
    return a;
}

double VerificationSoudurePoutreIntegree(const SectionVerifiee& s, const ResistanceSoudure& r,
                                         double q, double w, double V, double P1, double P2,
                                         double& a) {
    for (;;) {
        const double ratio = TauxSoudurePoutreIntegree(s, r, q, w, V, P1, P2, a);
        // Beyond the thinner part the weld fails there with its ratio.
        if (!(ratio > 1) || auDelaDeLaBorne(s, a))
            return ratio;
        a = static_cast<float>(a + 0.01);
    }
}

}  // namespace zel
