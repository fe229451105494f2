#include "mechanics/PlasticMoment.h"

#include "core/RuntimeError.h"
#include "mechanics/SectionConstants.h"

#include <array>
#include <cmath>
#include <functional>

namespace zel {

namespace {

constexpr double DemiPi = PiSection / 2;
// The search for the axis in a root-fillet zone stops when the angle interval
// is no wider than this; (pi / 2) / 2^13 is the first width below it, so at
// most 13 angles are tried.
constexpr double PasAngle = PiSection / 10000;
constexpr int AnglesMax = 13;

// One part of the section model: area, height of its centroid and design
// strength; N is its force at full yield.
struct Partie {
    double A = 0, z = 0, f = 0;
    double N() const { return f * A; }
};

// Indices of the parts. The slab concrete zone takes part in sagging only,
// the slab bars in hogging only.
enum : int {
    Plat = 0,
    SemelleInf = 1,
    CongesInf = 2,
    Ame = 3,
    CongesSup = 4,
    SemelleSup = 5,
    Dalle = 6,
    Enrobage = 7,
    LitInferieur = 8,  // sagging: bottom bar layer of the encasement; hogging: slab bars
    LitIntermediaire = 9,
    NombreParties = 10
};
constexpr int BarresDalle = LitInferieur;

using Parties = std::array<Partie, NombreParties>;

struct Section {
    double h, b, tw, tf, r, bR, tR, H;
    double fp, ff, fw, fe;
};

// Parts 0 to 5 (steel) and 7 (encasement concrete between the flanges) of
// the model, shared by both signs of the moment. The outputs first take the
// values that say no axis was found.
Section remplirAcier(const ProfilAcier& profil, double fySemelles, double fyAme,
                     const PlatRenfort& renfort, double fyRenfort, double gammaM0,
                     double fckEnrobage, double gammaC, Parties& p, double& position,
                     double& moment) {
    position = -1;
    moment = 0;
    Section s{};
    s.h = profil.Hauteur;
    s.b = profil.Largeur;
    s.tw = profil.EpaisseurAme;
    s.tf = profil.EpaisseurSemelle;
    s.r = profil.RayonRaccord;
    s.bR = renfort.LargeurRenfort;
    s.tR = renfort.EpaisseurRenfort;
    s.H = s.tR + s.h;
    s.fp = checkedDivide(fyRenfort, gammaM0);
    s.ff = checkedDivide(fySemelles, gammaM0);
    s.fw = checkedDivide(fyAme, gammaM0);
    s.fe = checkedDivide(0.85 * fckEnrobage, gammaC);

    const double aConges = AireCongesR2 * s.r * s.r / 2;
    p[Plat] = {s.tR * s.bR, s.tR / 2, s.fp};
    p[SemelleInf] = {s.b * s.tf, s.tR + s.tf / 2, s.ff};
    p[CongesInf] = {aConges, s.tR + s.tf + CentreCongeExact * s.r, s.fw};
    p[Ame] = {(s.h - 2 * s.tf) * s.tw, s.tR + s.h / 2, s.fw};
    p[CongesSup] = {aConges, s.H - s.tf - CentreCongeExact * s.r, s.fw};
    p[SemelleSup] = {s.b * s.tf, s.H - s.tf / 2, s.ff};
    p[Enrobage] = {(s.h - 2 * s.tf) * (s.b - s.tw), s.tR + s.h / 2, s.fe};
    return s;
}

double sommeAcier(const Parties& p) {
    double ns = 0;
    for (int i = Plat; i <= SemelleSup; ++i)
        ns += p[i].N();
    return ns;
}

// The pair of root fillets at one flange, cut by the axis at the angle theta
// (0 where the fillet meets the straight web, pi/2 at the flange face): aR is
// the rectangle between the axis and the flange as wide as the fillet is at
// the axis, aC the rest of the fillet on the flange side, aF the fillet on
// the web side; eR, eC and eF the distances of their centroids from the axis.
struct CoupeConges {
    double theta = 0;
    double aR = 0, aC = 0, aF = 0;
    double eR = 0, eC = 0, eF = 0;
};

CoupeConges airesConges(double r, double theta) {
    const double c = std::cos(theta), s = std::sin(theta);
    CoupeConges k;
    k.theta = theta;
    k.aR = 2 * r * r * (1 - c) * (1 - s);
    k.aC = r * r * (theta + c * (2 - s) - DemiPi);
    k.aF = r * r * (s * (2 - c) - theta);
    return k;
}

// Bisection on the angle. ecart(theta) is compression less tension for the
// axis at that angle; when it is positive the search goes on towards larger
// angles if versAnglesCroissants, else towards smaller ones. The search stops
// when the force balance is met within a thousandth of the fillets' yield
// force or after at most AnglesMax angles; the last angle tried is kept.
CoupeConges chercherAngleConges(double r, double fw, bool versAnglesCroissants,
                                const std::function<double(const CoupeConges&)>& ecart) {
    const double tolerance = AireCongesR2 * r * r * fw / 1000;
    double lo = 0, hi = DemiPi, theta = 0;
    for (int essai = 0; essai < AnglesMax && std::abs(hi - lo) > PasAngle; ++essai) {
        theta = (lo + hi) / 2;
        const double d = ecart(airesConges(r, theta));
        if (std::abs(d) < tolerance)
            break;
        if ((d > 0) == versAnglesCroissants)
            lo = theta;
        else
            hi = theta;
    }

    CoupeConges k;
    if (theta < PasAngle) {
        // The axis sits where the fillets meet the web: the whole pair lies on
        // the flange side, its centroid 2 r / (12 - 3 pi) from the axis.
        k.aC = AireCongesR2 * r * r / 2;
        k.eC = 2 * r / DouzeMoinsTroisPi;
    } else {
        k = airesConges(r, theta);
        const double c = std::cos(theta), s = std::sin(theta);
        k.eC = checkedDivide(r * c * c * c, 3 * (theta + c * (2 - s) - DemiPi)) - r * s;
        k.eF = r * s - checkedDivide(r * (s * s - 2 * c * c * (1 - c)), 3 * (s * (2 - c) - theta));
    }
    k.eR = r * (1 - std::sin(k.theta)) / 2;
    return k;
}

// Moment of the web rectangle split at z: the part up to the underside of the
// top flange counts with the sign haut, the part down to the top face of the
// bottom flange with the sign bas (areas times heights about the bottom fibre).
double momentAmeCoupee(const Section& s, double z) {
    return s.fw * s.tw * (s.H - s.tf - z) * (s.H - s.tf + z) / 2 -
           s.fw * s.tw * (z - s.tR - s.tf) * (z + s.tR + s.tf) / 2;
}

// Stores the results once they are known to be numbers.
void stocker(double z, double m, double& position, double& moment) {
    position = checkedFinite(z);
    moment = checkedFinite(m);
}

}  // namespace

void MomentPlastiquePositif(const ProfilAcier& Profil, double FySemelles, double FyAme,
                            const PlatRenfort& Renfort, double FyRenfort, double GammaM0,
                            double LargeurBeton, double CoteSuperieureBeton,
                            double CoteInferieureBeton, double FckDalle, double FckEnrobage,
                            double GammaC, const ArmaturesEnrobage& Armatures, int Enrobee,
                            double FyArmatures, double GammaS, double& PositionAxeNeutre,
                            double& MomentPlastique) {
    Parties p{};
    const Section s = remplirAcier(Profil, FySemelles, FyAme, Renfort, FyRenfort, GammaM0,
                                   FckEnrobage, GammaC, p, PositionAxeNeutre, MomentPlastique);
    const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, r = s.r, bR = s.bR, tR = s.tR, H = s.H;
    const double fp = s.fp, ff = s.ff, fw = s.fw, fe = s.fe;
    const double fc = checkedDivide(0.85 * FckDalle, GammaC);
    const double fs = checkedDivide(FyArmatures, GammaS);
    const double zs = CoteSuperieureBeton, zi = CoteInferieureBeton;

    p[Dalle] = {(zs - zi) * LargeurBeton, H + (zs + zi) / 2, fc};

    // Bar layers of the encasement: the same bars on both sides of the web.
    p[LitInferieur] = {0, 0, fs};
    p[LitIntermediaire] = {0, tR + tf + Armatures.PositionLitIntermediaire, fs};
    if (Enrobee != 0) {
        double moment8 = 0;
        for (int k = 0; k <= 2; ++k) {
            const double d = Armatures.DiametresLitInferieur[k];
            const int n = Armatures.NombresLitInferieur[k];
            const double a = 2 * n * PiSection * d * d / 4;
            const double e = n >= 3 ? 0.78866 * d : 0.5 * d;
            p[LitInferieur].A += a;
            moment8 += a * (tR + tf + Armatures.EnrobageSemelles + Armatures.DiametreCadres + e);

            const double di = Armatures.DiametresLitIntermediaire[k];
            p[LitIntermediaire].A += 2 * Armatures.NombresLitIntermediaire[k] * PiSection * di * di / 4;
        }
        if (p[LitInferieur].A != 0)
            p[LitInferieur].z = moment8 / p[LitInferieur].A;
    }

    auto N = [&](int i) { return p[i].N(); };
    auto Nz = [&](int i) { return p[i].N() * p[i].z; };
    const double Ns = sommeAcier(p);
    const double T = N(LitInferieur) + Ns + N(LitIntermediaire);
    const double Nc = N(Dalle);
    const double ameSansConge = h - 2 * tf - r;  // clear web depth less one fillet zone

    double z = 0, M = 0;
    if (T < Nc) {
        // Axis in the slab: only the depth x of concrete that balances T works.
        p[Dalle].A = checkedDivide(T, fc);
        const double x = checkedDivide(p[Dalle].A, LargeurBeton);
        p[Dalle].z = H + zs - x / 2;
        z = H + zs - x;
        M = -Nz(LitIntermediaire) - Nz(LitInferieur) + Nz(Dalle) - Nz(SemelleSup) - Nz(CongesSup) -
            Nz(Ame) - Nz(CongesInf) - Nz(SemelleInf) - Nz(Plat);
    } else if (T < Nc + 2 * N(SemelleSup)) {
        // Axis in the top flange.
        z = checkedDivide(H * 2 * b * ff - T + Nc, 2 * b * ff);
        M = -Nz(LitIntermediaire) - Nz(LitInferieur) + Nz(Dalle) + ff * b * (H - z) * (H + z) / 2 -
            ff * b * (z - (H - tf)) * ((H - tf) + z) / 2 - Nz(CongesSup) - Nz(Ame) - Nz(CongesInf) -
            Nz(SemelleInf) - Nz(Plat);
    } else if (T < Nc + 2 * N(SemelleSup) + 2 * N(CongesSup) + 2 * tw * r * fw + (b - tw) * r * fe) {
        // Axis among the root fillets under the top flange.
        const CoupeConges k = chercherAngleConges(r, fw, true, [&](const CoupeConges& a) {
            const double sn = std::sin(a.theta);
            const double C = Nc + N(SemelleSup) + fw * (a.aC + a.aR) + tw * r * (1 - sn) * fw +
                             (b - tw) * r * (1 - sn) * fe;
            const double Tp = N(SemelleInf) + N(Plat) + N(CongesInf) + N(LitInferieur) +
                              N(LitIntermediaire) + fw * a.aF + (h - 2 * tf - r * (1 - sn)) * tw * fw;
            return C - Tp;
        });
        z = H - tf - r * (1 - std::sin(k.theta));
        p[Enrobage].A = (H - tf - z) * (b - tw);
        p[Enrobage].z = (H - tf + z) / 2;
        M = -Nz(LitIntermediaire) - Nz(LitInferieur) + Nz(Enrobage) + Nz(Dalle) + Nz(SemelleSup) +
            fw * k.aR * (z + k.eR) + fw * k.aC * (z + k.eC) - fw * k.aF * (z - k.eF) +
            momentAmeCoupee(s, z) - Nz(CongesInf) - Nz(SemelleInf) - Nz(Plat);
    } else if (N(SemelleInf) + N(Plat) + N(CongesInf) + tw * r * fw <
               N(SemelleSup) + N(CongesSup) + Nc + ameSansConge * tw * fw +
                   ameSansConge * (b - tw) * fe) {
        // Axis in the straight web. Equal flanges and fillet pairs cancel out
        // of the balance; a bar layer above the axis is compressed and left
        // out, which raises the axis, so the layers are looked at from the
        // highest down. When leaving a layer out would raise the axis past
        // it, the layer would be in tension again: the axis stays at the
        // layer, whose bars carry only the force that balances the section.
        const double diviseur = (b - tw) * fe + 2 * tw * fw;
        auto axe = [&] {
            return checkedDivide(Nc + (2 * tR + h) * tw * fw + (H - tf) * (b - tw) * fe - N(Plat) -
                                     N(LitInferieur) - N(LitIntermediaire),
                                 diviseur);
        };
        z = axe();
        const bool intermediaireEnHaut = p[LitIntermediaire].z > p[LitInferieur].z;
        const int lits[] = {intermediaireEnHaut ? LitIntermediaire : LitInferieur,
                            intermediaireEnHaut ? LitInferieur : LitIntermediaire};
        for (const int lit : lits) {
            if (p[lit].A <= 0)
                continue;
            if (z >= p[lit].z)
                break;
            p[lit].A = 0;
            const double sansLit = axe();
            if (sansLit > p[lit].z) {
                z = p[lit].z;
                p[lit].A = checkedDivide((sansLit - z) * diviseur, p[lit].f);
                break;
            }
            z = sansLit;
        }
        p[Enrobage].A = (H - tf - z) * (b - tw);
        p[Enrobage].z = (H - tf + z) / 2;
        M = -Nz(LitIntermediaire) - Nz(LitInferieur) + Nz(Enrobage) + Nz(Dalle) + Nz(SemelleSup) +
            Nz(CongesSup) + momentAmeCoupee(s, z) - Nz(CongesInf) - Nz(SemelleInf) - Nz(Plat);
    } else if (N(SemelleInf) + N(Plat) >=
               N(Ame) + N(CongesInf) + N(CongesSup) + N(SemelleSup) + Nc + N(Enrobage)) {
        // Axis in the bottom flange or in the plate; the bar layers lie above
        // it, compressed, and are left out.
        const double reste = Ns - N(Plat) + Nc + N(Enrobage);
        const double base = Nz(Enrobage) + Nz(Dalle) + Nz(SemelleSup) + Nz(CongesSup) + Nz(Ame) +
                            Nz(CongesInf);
        if (2 * N(Plat) >= Ns + Nc + N(Enrobage)) {
            z = (checkedDivide(reste, bR * fp) + tR) / 2;
            M = base + Nz(SemelleInf) + fp * bR * (tR * tR - 2 * z * z) / 2;
        } else {
            z = tR + checkedDivide(Ns - 2 * N(Plat) + Nc + N(Enrobage), 2 * b * ff);
            M = base + ff * b * (tR + tf - z) * (tR + tf + z) / 2 - ff * b * (z - tR) * (z + tR) / 2 -
                Nz(Plat);
        }
    } else {
        // Axis among the root fillets over the bottom flange; the bar layers
        // are left out.
        const CoupeConges k = chercherAngleConges(r, fw, false, [&](const CoupeConges& a) {
            const double sn = std::sin(a.theta);
            const double reste = h - 2 * tf - r * (1 - sn);
            const double C = N(CongesSup) + N(SemelleSup) + Nc + fw * a.aF + reste * tw * fw +
                             reste * (b - tw) * fe;
            const double Tp = N(SemelleInf) + N(Plat) + fw * (a.aC + a.aR) + tw * r * (1 - sn) * fw;
            return C - Tp;
        });
        z = tR + tf + r * (1 - std::sin(k.theta));
        p[Enrobage].A = (H - tf - z) * (b - tw);
        p[Enrobage].z = (H - tf + z) / 2;
        M = Nz(Enrobage) + Nz(Dalle) + Nz(SemelleSup) + Nz(CongesSup) + momentAmeCoupee(s, z) -
            fw * k.aR * (z - k.eR) - fw * k.aC * (z - k.eC) + fw * k.aF * (z + k.eF) -
            Nz(SemelleInf) - Nz(Plat);
    }
    stocker(z, M, PositionAxeNeutre, MomentPlastique);
}

void MomentPlastiqueNegatif(const ProfilAcier& Profil, double FySemelles, double FyAme,
                            const PlatRenfort& Renfort, double FyRenfort, double GammaM0,
                            double /*LargeurBeton*/, double CoteSuperieureBeton,
                            double /*CoteInferieureBeton*/, double /*FckDalle*/, double FckEnrobage,
                            double GammaC, double AireArmatures, double PositionArmatures,
                            double FyArmatures, double GammaS, double& PositionAxeNeutre,
                            double& MomentPlastique) {
    Parties p{};
    const Section s = remplirAcier(Profil, FySemelles, FyAme, Renfort, FyRenfort, GammaM0,
                                   FckEnrobage, GammaC, p, PositionAxeNeutre, MomentPlastique);
    const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, r = s.r, bR = s.bR, tR = s.tR, H = s.H;
    const double fp = s.fp, ff = s.ff, fw = s.fw, fe = s.fe;
    p[BarresDalle] = {AireArmatures, H + CoteSuperieureBeton - PositionArmatures,
                      checkedDivide(FyArmatures, GammaS)};

    auto N = [&](int i) { return p[i].N(); };
    auto Nz = [&](int i) { return p[i].N() * p[i].z; };
    const double Ns = sommeAcier(p);
    const double N8 = N(BarresDalle);
    const double ameSansConge = h - 2 * tf - r;

    // No position of the axis balances bars stronger than the whole steel
    // section and all the encasement concrete.
    if (N8 > Ns + N(Enrobage))
        return;

    // Tension above the axis against compression below it; a tie goes to the
    // lower position.
    double z = 0, M = 0;
    if (N8 > Ns - 2 * N(SemelleSup) + N(Enrobage)) {
        // Axis in the top flange; the whole encasement concrete is compressed.
        z = checkedDivide((2 * tR + 2 * h - tf) * b * ff - (Ns - N(SemelleSup) + N(Enrobage) - N8),
                          2 * b * ff);
        M = Nz(BarresDalle) - Nz(Enrobage) + ff * b * (H - z) * (H + z) / 2 -
            ff * b * (z - (H - tf)) * ((H - tf) + z) / 2 - Nz(CongesSup) - Nz(Ame) - Nz(CongesInf) -
            Nz(SemelleInf) - Nz(Plat);
    } else if (N8 + N(SemelleSup) + N(CongesSup) + tw * r * fw >
               N(Plat) + N(SemelleInf) + N(CongesInf) + ameSansConge * tw * fw +
                   ameSansConge * (b - tw) * fe) {
        // Axis among the root fillets under the top flange.
        const CoupeConges k = chercherAngleConges(r, fw, false, [&](const CoupeConges& a) {
            const double sn = std::sin(a.theta);
            const double reste = h - 2 * tf - r * (1 - sn);
            const double Tp = N8 + N(SemelleSup) + fw * (a.aR + a.aC) + tw * r * (1 - sn) * fw;
            const double C = N(SemelleInf) + N(Plat) + N(CongesInf) + fw * a.aF + reste * tw * fw +
                             reste * (b - tw) * fe;
            return C - Tp;
        });
        z = H - tf - r * (1 - std::sin(k.theta));
        p[Enrobage].A = (z - tR - tf) * (b - tw);
        p[Enrobage].z = (tR + z + tf) / 2;
        M = Nz(BarresDalle) - Nz(Enrobage) + Nz(SemelleSup) + fw * k.aR * (z + k.eR) +
            fw * k.aC * (z + k.eC) - fw * k.aF * (z - k.eF) + momentAmeCoupee(s, z) -
            Nz(CongesInf) - Nz(SemelleInf) - Nz(Plat);
    } else if (N8 + N(SemelleSup) + N(CongesSup) + ameSansConge * tw * fw >
               N(Plat) + N(SemelleInf) + N(CongesInf) + tw * r * fw + (b - tw) * r * fe) {
        // Axis in the straight web; the encasement concrete below it is compressed.
        z = checkedDivide(N(CongesSup) + N(SemelleSup) + N8 - N(Plat) - N(SemelleInf) -
                              N(CongesInf) + (2 * tR + h) * tw * fw + (tR + tf) * (b - tw) * fe,
                          (b - tw) * fe + 2 * tw * fw);
        p[Enrobage].A = (z - tR - tf) * (b - tw);
        p[Enrobage].z = (tR + z + tf) / 2;
        M = Nz(BarresDalle) - Nz(Enrobage) + Nz(SemelleSup) + Nz(CongesSup) +
            momentAmeCoupee(s, z) - Nz(CongesInf) - Nz(SemelleInf) - Nz(Plat);
    } else if (N8 + Ns > 2 * (N(Plat) + N(SemelleInf))) {
        // Axis among the root fillets over the bottom flange.
        const CoupeConges k = chercherAngleConges(r, fw, true, [&](const CoupeConges& a) {
            const double sn = std::sin(a.theta);
            const double Tp = N(SemelleSup) + N(CongesSup) + N8 + fw * a.aF +
                              (h - 2 * tf - r * (1 - sn)) * tw * fw;
            const double C = N(SemelleInf) + N(Plat) + fw * (a.aR + a.aC) + tw * r * (1 - sn) * fw +
                             (b - tw) * r * (1 - sn) * fe;
            return C - Tp;
        });
        z = tR + tf + r * (1 - std::sin(k.theta));
        p[Enrobage].A = (z - tR - tf) * (b - tw);
        p[Enrobage].z = (tR + z + tf) / 2;
        M = Nz(BarresDalle) - Nz(Enrobage) + Nz(SemelleSup) + Nz(CongesSup) +
            momentAmeCoupee(s, z) - fw * k.aR * (z - k.eR) - fw * k.aC * (z - k.eC) +
            fw * k.aF * (z + k.eF) - Nz(SemelleInf) - Nz(Plat);
    } else if (N8 + Ns > 2 * N(Plat)) {
        // Axis in the bottom flange; the encasement concrete above it counts
        // for nothing.
        z = checkedDivide(Ns - 2 * N(Plat) - N(SemelleInf) + N8 + (2 * tR + tf) * b * ff, 2 * b * ff);
        M = Nz(BarresDalle) + Nz(SemelleSup) + Nz(CongesSup) + Nz(Ame) + Nz(CongesInf) +
            ff * b * (tR + tf - z) * (tR + tf + z) / 2 - ff * b * (z - tR) * (z + tR) / 2 - Nz(Plat);
    } else {
        // Axis in the plate.
        z = checkedDivide(Ns - N(Plat) + N8 + tR * bR * fp, 2 * bR * fp);
        M = Nz(BarresDalle) + Nz(SemelleSup) + Nz(CongesSup) + Nz(Ame) + Nz(CongesInf) +
            Nz(SemelleInf) + fp * bR * (tR * tR - 2 * z * z) / 2;
    }
    stocker(z, M, PositionAxeNeutre, MomentPlastique);
}

}  // namespace zel
