#include "slimfloor/PlasticResistance.h"

#include "core/RuntimeError.h"
#include "slimfloor/LoadedElement.h"
#include "slimfloor/MomentSign.h"
#include "slimfloor/SlimFloorConstants.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace zel {

namespace {

// Forces in magnitude with their moments about the underside of the section,
// on each side of the neutral axis.
struct Bilan {
    double Fa = 0, Ma = 0;  // above
    double Fb = 0, Mb = 0;  // below
    void dessus(double F, double z) { Fa += F, Ma += F * z; }
    void dessous(double F, double z) { Fb += F, Mb += F * z; }
    void ajouter(const Bilan& b) { Fa += b.Fa, Ma += b.Ma, Fb += b.Fb, Mb += b.Mb; }
};

enum class Genre {
    Rectangle,   // full width between zb and zt (flange, plate, clear web)
    CongesHaut,  // root-fillet zone under a flange face: fillets widen up to it
    CongesBas,   // root-fillet zone over a flange face: fillets widen down to it
    Element,     // the element that carries the slab units
};

struct Composante {
    Genre genre;
    double zb = 0, zt = 0;
    double largeur = 0;  // rectangle width; fillet zone: web thickness
    double f = 0;        // strength (rectangle, fillet zone)
    double r = 0;        // fillet zone
    ElementCharge element;
    bool moitie = false;  // element: the axis is sought in its upper half only
};

Composante rectangle(double zb, double zt, double largeur, double f) {
    return {Genre::Rectangle, zb, zt, largeur, f, 0, {}, false};
}
Composante conges(Genre g, double face, double r, double tw, double fw) {
    const double zb = g == Genre::CongesBas ? face : face - r;
    return {g, zb, zb + r, tw, fw, r, {}, false};
}
Composante element(double zb, const ElementCharge& e, bool moitie) {
    return {Genre::Element, zb, zb + e.t, 0, e.f, 0, e, moitie};
}

// The two fillets of a zone cut at the angle theta: y = r (1 - sin theta)
// from the flange face. Near the face: the rectangle Q of width x = r (1 -
// cos theta) each side and the curved rest T1; beyond the cut: T2. Areas of
// both fillets together and their first moments about the cut (positive
// towards the face for Q and T1, away from it for T2).
struct CoupeConges {
    double y = 0, Q = 0, T1 = 0, T2 = 0, SQ = 0, ST1 = 0, ST2 = 0;
};

CoupeConges couperConges(double r, double theta) {
    const double s = std::sin(theta), c = std::cos(theta), r2 = r * r, r3 = r2 * r;
    CoupeConges k;
    k.y = r * (1 - s);
    k.Q = 2 * r2 * (1 - c) * (1 - s);
    k.T1 = r2 * (theta + c * (2 - s) - PiSection / 2);
    k.T2 = r2 * (s * (2 - c) - theta);
    k.SQ = k.Q * k.y / 2;
    k.ST1 = r3 * c * c * c / 3 - k.T1 * r * s;
    k.ST2 = k.T2 * r * s - r3 * (s * s - 2 * c * c * (1 - c)) / 3;
    return k;
}

class Section {
public:
    Section(std::vector<Composante> composantes, bool positif)
        : c_(std::move(composantes)), positif_(positif) {}

    ResultatPlastique resoudre() {
        const size_t i = composanteDeLAxe();
        Bilan autres;
        for (size_t j = 0; j < c_.size(); ++j)
            if (j != i)
                autres.ajouter(entiere(c_[j], j < i));
        const Composante& k = c_[i];
        Bilan dedans;
        double zpl = 0;
        switch (k.genre) {
        case Genre::Rectangle: zpl = dansRectangle(k, autres, dedans); break;
        case Genre::CongesHaut:
        case Genre::CongesBas: zpl = dansConges(k, autres, dedans); break;
        case Genre::Element: zpl = dansElement(k, autres, dedans); break;
        }
        autres.ajouter(dedans);
        ResultatPlastique r;
        r.zpl = zpl;
        // The stress blocks about the axis found. In balance this is the sum
        // above less the sum below of force x height; taken about the axis,
        // the small imbalance the bisection leaves does not add zpl x imbalance.
        r.Mpl = autres.Ma - zpl * autres.Fa + zpl * autres.Fb - autres.Mb;
        r.statut = StatutPlastique::Trouve;
        if (k.genre == Genre::Element && k.moitie && dansBandeCisaillement(k.element, zpl - k.zb))
            r.statut = StatutPlastique::BandeCisaillement;
        return r;
    }

private:
    // Going down, the first component whose force with those above exceeds
    // the forces below (an axis on a border goes to the lower one); else the
    // lowest. Every loaded element counts as lying below the axis here.
    size_t composanteDeLAxe() const {
        std::vector<double> F;
        double N = 0;
        for (const Composante& k : c_) {
            F.push_back(entiere(k, false).Fb);
            N += F.back();
        }
        double dessus = 0;
        for (size_t i = 0; i < c_.size(); ++i) {
            if (F[i] + dessus > N - dessus - F[i])
                return i;
            dessus += F[i];
        }
        return c_.size() - 1;
    }

    // A whole component on one side of the axis. A loaded element is cut at
    // its underside when above the axis and at its top face when below; the
    // force kept is that of the stress the side carries.
    Bilan entiere(const Composante& k, bool auDessus) const {
        Bilan b;
        const auto mettre = [&](double F, double z) { auDessus ? b.dessus(F, z) : b.dessous(F, z); };
        switch (k.genre) {
        case Genre::Rectangle: mettre(k.largeur * (k.zt - k.zb) * k.f, (k.zb + k.zt) / 2); break;
        case Genre::CongesHaut:
        case Genre::CongesBas: {
            const bool bas = k.genre == Genre::CongesBas;
            const double face = bas ? k.zb : k.zt;
            const double sens = bas ? 1 : -1;
            mettre(AireDeuxCongesR2 * k.r * k.r * k.f, face + sens * CentreDeuxConges * k.r);
            mettre(k.r * k.largeur * k.f, face + sens * k.r / 2);
            break;
        }
        case Genre::Element: {
            const Bilan e = couperElement(k, auDessus ? k.element.t : 0);
            b.ajouter(e);
            break;
        }
        }
        return b;
    }

    // The element cut at depth v below its top face.
    Bilan couperElement(const Composante& k, double v) const {
        const EffortsElement e = EffortsPlatSousCharge(v, k.element, positif_ ? 1 : -1);
        Bilan b;
        const double Fp = e.Fpos, zp = k.zb + e.zpos, Fn = -e.Fneg, zn = k.zb + e.zneg;
        if (positif_) {
            b.dessus(Fp, zp);
            b.dessous(Fn, zn);
        } else {
            b.dessus(Fn, zn);
            b.dessous(Fp, zp);
        }
        return b;
    }

    // Uniform width: the axis where the forces balance.
    double dansRectangle(const Composante& k, const Bilan& autres, Bilan& dedans) const {
        const double wf = k.largeur * k.f;
        double zpl = checkedDivide(autres.Fa - autres.Fb + wf * (k.zt + k.zb), 2 * wf);
        zpl = std::clamp(zpl, k.zb, k.zt);
        dedans.dessus(wf * (k.zt - zpl), (k.zt + zpl) / 2);
        dedans.dessous(wf * (zpl - k.zb), (zpl + k.zb) / 2);
        return zpl;
    }

    // Bisection on the angle of the cut through the fillets, 13 steps at
    // most, stopped early when the forces balance within a thousandth of the
    // force of the four fillets.
    double dansConges(const Composante& k, const Bilan& autres, Bilan& dedans) const {
        const bool bas = k.genre == Genre::CongesBas;
        const double tolerance = AireCongesR2 * k.r * k.r * k.f / 1000;
        double lo = 0, hi = PiSection / 2, theta = 0;
        Bilan essai;
        while (hi - lo > PiSection / 10000) {
            theta = (lo + hi) / 2;
            essai = couperZone(k, theta);
            const double S = autres.Fa + essai.Fa - autres.Fb - essai.Fb;
            if (std::abs(S) < tolerance)
                break;
            if ((S > 0) == bas)
                hi = theta;
            else
                lo = theta;
        }
        if (theta < PiSection / 10000) {
            theta = 0;  // the axis at the far end of the zone
            essai = couperZone(k, theta);
        }
        dedans = essai;
        const double y = k.r * (1 - std::sin(theta));
        return bas ? k.zb + y : k.zt - y;
    }

    Bilan couperZone(const Composante& k, double theta) const {
        const bool bas = k.genre == Genre::CongesBas;
        const CoupeConges c = couperConges(k.r, theta);
        const double face = bas ? k.zb : k.zt;
        const double sens = bas ? 1 : -1;  // from the face into the zone
        const double zc = face + sens * c.y;
        const double f = k.f;
        // The side of the face and the far side of the cut.
        Bilan cote, loin;
        cote.dessus(c.Q * f, zc - sens * c.y / 2);
        cote.Ma += -sens * f * c.ST1 + f * c.T1 * zc;
        cote.Fa += f * c.T1;
        cote.dessus(c.y * k.largeur * f, face + sens * c.y / 2);
        loin.dessus(c.T2 * f, zc);
        loin.Ma += sens * f * c.ST2;
        loin.dessus((k.r - c.y) * k.largeur * f, zc + sens * (k.r - c.y) / 2);
        Bilan b;
        // A lower zone has its face below the cut, an upper zone above it.
        if (bas) {
            b.Fb = cote.Fa, b.Mb = cote.Ma, b.Fa = loin.Fa, b.Ma = loin.Ma;
        } else {
            b.Fa = cote.Fa, b.Ma = cote.Ma, b.Fb = loin.Fa, b.Mb = loin.Ma;
        }
        return b;
    }

    // Bisection on the depth of the cut below the top face of the element:
    // 14 steps over its thickness, 13 over its upper half.
    double dansElement(const Composante& k, const Bilan& autres, Bilan& dedans) const {
        const double t = k.element.t;
        double lo = 0, hi = k.moitie ? t / 2 : t, v = 0;
        while (hi - lo > t / 10000) {
            v = (lo + hi) / 2;
            dedans = couperElement(k, v);
            const double A = autres.Fa + dedans.Fa;
            const double B = autres.Fb + dedans.Fb;
            if (positif_) {
                (A > B ? hi : lo) = v;
            } else {
                (B > A ? lo : hi) = v;
            }
        }
        return k.zb + t - v;
    }

    // The axis within half the shear band of a side above mid-thickness.
    static bool dansBandeCisaillement(const ElementCharge& e, double z) {
        for (double P : {e.P1, e.P2}) {
            const double s = std::abs(P) * std::sqrt(3.0) / e.f;
            if (z <= e.t / 2 + s / 2)
                return true;
        }
        return false;
    }

    std::vector<Composante> c_;
    bool positif_;
};

struct Cotes {
    double h, b, b2, tw, tf, r, hT, br, tp;
};

// The plate of types 3 and 4: two halves of br/2, or at an edge beam flush
// with the flange on side 1.
ElementCharge plat(const Cotes& c, bool rive, double q, double w, double P1, double P2,
                   double fyp) {
    const double demi1 = rive ? std::min(c.b, c.br) / 2 : c.br / 2;
    return {demi1, c.br - demi1, c.tp, q, w, P1, P2, fyp, "bottom plate"};
}

std::vector<Composante> composantes(int type, const Cotes& c, bool rive, double q, double w,
                                    double P1, double P2, double fy, double fyp, double fw) {
    switch (type) {
    case 3: {
        // The flange rests on the plate through the two welds at its tips.
        const ForcesSoudures s = ReactionsSoudures(q, w, P1, P2);
        const ElementCharge semelle{c.b / 2, c.b / 2, c.tf, c.b, c.tw + 2 * c.r,
                                    s.R1, s.R2, fy, "bottom flange"};
        const double haut = c.tp + c.h;
        return {rectangle(haut - c.tf, haut, c.b, fy),
                conges(Genre::CongesHaut, haut - c.tf, c.r, c.tw, fw),
                rectangle(c.tp + c.tf + c.r, haut - c.tf - c.r, c.tw, fw),
                conges(Genre::CongesBas, c.tp + c.tf, c.r, c.tw, fw),
                element(c.tp, semelle, false),
                element(0, plat(c, rive, q, w, P1, P2, fyp), false)};
    }
    case 4: {
        const double haut = c.tp + c.hT;
        return {rectangle(haut - c.tf, haut, c.b, fy),
                conges(Genre::CongesHaut, haut - c.tf, c.r, c.tw, fw),
                rectangle(c.tp, haut - c.tf - c.r, c.tw, fw),
                element(0, plat(c, rive, q, w, P1, P2, fyp), true)};
    }
    case 5: {
        const ElementCharge semelle{c.b / 2, c.b / 2, c.tf, q, w, P1, P2, fy, "flange of the T"};
        return {rectangle(c.hT, c.hT + c.tp, c.br, fyp),
                rectangle(c.tf + c.r, c.hT, c.tw, fw),
                conges(Genre::CongesBas, c.tf, c.r, c.tw, fw),
                element(0, semelle, true)};
    }
    default: {
        const ElementCharge semelle{c.b / 2, c.b / 2, c.tf, q, w, P1, P2, fy, "bottom flange"};
        return {rectangle(c.h - c.tf, c.h, c.b2, fy),
                conges(Genre::CongesHaut, c.h - c.tf, c.r, c.tw, fw),
                rectangle(c.tf + c.r, c.h - c.tf - c.r, c.tw, fw),
                conges(Genre::CongesBas, c.tf, c.r, c.tw, fw),
                element(0, semelle, true)};
    }
    }
}

}  // namespace

ResultatPlastique MomentPlastiquePoutreIntegree(int typePoutre, const ProfilAcier& profil,
                                                const PlatRenfort& renfort, int poutreDeRive,
                                                double q, double w, double P1, double P2,
                                                double M, double rho, double fy, double fyp) {
    if (typePoutre < 3 || typePoutre > 6)
        return {};
    assert(rho >= 0 && rho <= 1);
    const Cotes c{profil.Hauteur,      profil.Largeur,          profil.LargeurSemelleSuperieure,
                  profil.EpaisseurAme, profil.EpaisseurSemelle, profil.RayonRaccord,
                  profil.HauteurTe,    renfort.LargeurRenfort,  renfort.EpaisseurRenfort};
    const double fw = (1 - rho) * fy;
    Section s(composantes(typePoutre, c, poutreDeRive != 0, q, w, P1, P2, fy, fyp, fw),
              FlexionPositive(M));
    ResultatPlastique r = s.resoudre();
    checkedFinite(r.zpl);
    checkedFinite(r.Mpl);
    return r;
}

}  // namespace zel
