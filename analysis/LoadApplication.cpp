#include "analysis/LoadApplication.h"

#include "analysis/LoadCases.h"
#include "analysis/SlabWeight.h"
#include "core/ErrorBox.h"
#include "core/InputRules.h"
#include "platform/Platform.h"

#include <cmath>

namespace zel {

namespace {

constexpr const char* ErreurChargeConcentree =
    "Erreur : application impossible d'une charge concentrée";
constexpr const char* ErreurChargeRepartie = "Erreur : application impossible d'une charge répartie";

// Lengths loaded by each span-loading pattern: left cantilever, main span,
// right cantilever.
constexpr bool LongueursChargees[4][3] = {
    {false, false, false}, {true, true, true}, {false, true, false}, {true, false, true}};

class Chargement {
public:
    Chargement(const ProjectData& p, ServicesSections& s, ModeleAnalyse& m)
        : p_(p), s_(s), m_(m) {}

    double x(int n) const { return m_.AbscissesNoeuds[n]; }
    int premier(int longueur) const { return m_.NoeudsTravees(longueur, 1); }
    int dernier(int longueur) const { return m_.NoeudsTravees(longueur, 2); }

    void chargerElement(int e, double q0, double q1) {
        m_.NombreChargesElements[e] += 1;
        m_.ChargesTransversalesElements(e, 0) -= q0;
        m_.ChargesTransversalesElements(e, 1) -= q1;
    }

    // Rule 1: a uniform load on every element.
    void partout(double q) {
        for (int e = 1; e <= m_.NombreElements; ++e)
            chargerElement(e, q, q);
    }

    // Rule 2: a uniform load on one length (element numbers equal their start node).
    void surLongueur(int longueur, double q) {
        for (int e = premier(longueur); e <= dernier(longueur) - 1; ++e)
            chargerElement(e, q, q);
    }

    // The node of a length nearest to an abscissa, when it lies within the
    // tolerance; 0 otherwise.
    int noeudProche(int longueur, double abscisse, double tolerance) const {
        int proche = 0;
        double ecart = 0;
        for (int n = premier(longueur); n <= dernier(longueur); ++n) {
            const double d = std::fabs(abscisse - x(n));
            if (proche == 0 || d < ecart) {
                proche = n;
                ecart = d;
            }
        }
        return proche != 0 && ecart <= tolerance ? proche : 0;
    }

    // Rule 3: a linear load from xo (qo) to xe (qe), abscissae absolute. Each
    // end goes to its nearest node: the mesh gives a load end no node of its
    // own within a fifth of an element of its length of an existing node, so
    // one lies that close. Where the elements are shorter than that tolerance
    // (a short cantilever) several nodes lie within it, and only the nearest
    // keeps the loaded length.
    bool repartie(int longueur, double xo, double qo, double xe, double qe) {
        const double tolerance = m_.LongueurElement / 5;
        const int debut = noeudProche(longueur, xo, tolerance);
        const int fin = noeudProche(longueur, xe, tolerance);
        if (debut == 0 || fin == 0)
            return false;
        const double pente = (qe - qo) / (xe - xo);
        for (int e = debut; e <= fin - 1; ++e) {
            const double x1 = x(m_.NoeudsElements(1, e)), x2 = x(m_.NoeudsElements(2, e));
            chargerElement(e, qo + (x1 - xo) * pente, qo + (x2 - xo) * pente);
        }
        return true;
    }

    // Rule 4: a point load at the node within 0.1 cm, else shared by the lever
    // rule between the two nodes around it.
    bool ponctuelle(int longueur, double abscisse, double charge) {
        auto& f = m_.ForcesNodales;
        for (int n = premier(longueur); n <= dernier(longueur); ++n) {
            if (std::fabs(abscisse - x(n)) < ToleranceChargeSurNoeud) {
                f[3 * n - 1] -= charge;
                return true;
            }
            if (n > premier(longueur) && abscisse < x(n)) {
                const double l = x(n) - x(n - 1);
                const double a = abscisse - x(n - 1);
                f[3 * (n - 1) - 1] -= charge * (l - a) / l;
                f[3 * n - 1] -= charge * a / l;
                return true;
            }
        }
        return false;
    }

    // Rule 5: the weight of the plate of beam types 1 and 2 on the elements it covers.
    void poidsPlat() {
        if ((p_.TypePoutre != 1 && p_.TypePoutre != 2) || p_.Renfort.RenfortPresent != -1)
            return;
        const double milieu = p_.Portees[0] + p_.Portees[1] / 2;
        const double xs = milieu - p_.Renfort.LongueurRenfort / 2;
        const double xe = milieu + p_.Renfort.LongueurRenfort / 2;
        const double w = s_.poidsPropreTole(p_);
        const double le = m_.LongueurElement;
        for (int e = 1; e <= m_.NombreElements; ++e) {
            if (x(e) + le / 10 > xs && x(e + 1) - le < xe) {
                m_.ChargesTransversalesElements(e, 0) -= w;
                m_.ChargesTransversalesElements(e, 1) -= w;
            }
        }
    }

    double largeurDalle() const { return LargeurDalleReprise(p_); }

    // Tributary width of the surface loads of cases 1 to 3.
    double largeurSurfacique() const {
        const auto& ld = p_.LargeursDisponibles;
        if (p_.PoutreDeRive == 0)
            return (ld[0] + ld[1]) / 2;
        if (p_.TypePoutre >= 3 && p_.TypePoutre <= 6)
            return ld[1] / 2 + p_.Profil.Largeur / 2;
        return ld[1] / 2 + ld[0];
    }

    double poidsPoutre() { return s_.poidsPropreProfil(p_) + s_.poidsPropreEnrobage(p_); }

    // Slab weight per unit length, daN/cm (slim-floor infill included).
    double poidsDalle(int phase) const { return PoidsDalleAppliquee(p_, phase).total(); }

    // Permanent point loads at casting on the lengths given; false when one
    // cannot be placed.
    bool chargesCoulage(const bool* longueurs) {
        const auto& cc = p_.ChargesConcentreesConstruction;
        for (int l = 0; l <= 2; ++l) {
            if (p_.Portees[l] <= 0 || !longueurs[l])
                continue;
            for (int k = 1; k <= 10; ++k) {
                const double g = cc(l, k, 2);
                if (std::fabs(g) <= 0.01)
                    continue;
                if (!ponctuelle(l, x(premier(l)) + cc(l, k, 1), g))
                    return false;
            }
        }
        return true;
    }

private:
    const ProjectData& p_;
    ServicesSections& s_;
    ModeleAnalyse& m_;
};

int echec(const char* texte) {
    platform().messageBox(texte, MessageStyle::Ok, ProductTitle);
    return -1;
}

}  // namespace

bool LongueurChargee(int disposition, int longueur) {
    if (disposition < 1 || disposition > 3 || longueur < 0 || longueur > 2)
        return false;
    return LongueursChargees[disposition][longueur];
}

int AppliquerCharges(const ProjectData& p, ServicesSections& services, const TextesAnalyse& textes,
                     ModeleAnalyse& m, Results& r, int phase, int cas, int disposition) {
    m.ForcesNodales.redim(0, m.NombreEquations);
    m.NombreChargesElements.redim(0, m.NombreElements);
    m.ForcesEncastrementElements.redim(0, 6, 0, m.NombreElements);
    for (int e = 1; e <= m.NombreElements; ++e)
        for (int j = 0; j <= 1; ++j) {
            m.ChargesAxialesElements(e, j) = 0;
            m.ChargesTransversalesElements(e, j) = 0;
        }

    Chargement c(p, services, m);
    const bool touteLaPoutre[3] = {true, true, true};

    if (phase == 0) {
        if (cas == 1) {
            r.NomsCas[1] = textes[16];
            c.partout(c.poidsPoutre() + c.poidsDalle(0));
            c.poidsPlat();
            if (!c.chargesCoulage(touteLaPoutre))
                return echec(ErreurChargeConcentree);
            return 0;
        }
        r.NomsCas[2] = textes[17];
        double xa = 0, xb = 0;
        TronconCharge(p, disposition, xa, xb);
        const double q = p.ChargeConstruction * c.largeurDalle();
        for (int e = 1; e <= m.NombreElements; ++e) {
            const double x1 = c.x(m.NoeudsElements(1, e)), x2 = c.x(m.NoeudsElements(2, e));
            if (x1 >= xa - 0.1 && x1 <= xb + 0.1 && x2 >= xa - 0.1 && x2 <= xb + 0.1)
                c.chargerElement(e, q, q);
        }
        const auto& cc = p.ChargesConcentreesConstruction;
        for (int l = 0; l <= 2; ++l) {
            if (p.Portees[l] <= 0)
                continue;
            for (int k = 1; k <= 10; ++k) {
                const double qc = cc(l, k, 3);
                const double abscisse = c.x(c.premier(l)) + cc(l, k, 1);
                if (std::fabs(qc) <= 0.01 || abscisse < xa - 0.1 || abscisse > xb + 0.1)
                    continue;
                c.ponctuelle(l, abscisse, qc);  // a load that cannot be placed is left out
            }
        }
        return 0;
    }

    switch (cas) {
    case -1: r.NomsCas[-1] = textes[18]; break;
    case 0: r.NomsCas[0] = textes[19]; break;
    case 1: r.NomsCas[1] = textes[20]; break;
    case 2: r.NomsCas[2] = textes[21] + " n°1"; break;
    case 3: r.NomsCas[3] = textes[21] + " n°2"; break;
    case 4: r.NomsCas[4] = textes[22]; break;
    default: return 0;
    }
    const bool chargees[3] = {LongueurChargee(disposition, 0), LongueurChargee(disposition, 1),
                              LongueurChargee(disposition, 2)};
    const int n = m.NombreNoeuds;

    switch (cas) {
    case -1:
        if (p.Etaiement.TypeEtaiement != 2)
            return 0;
        for (int i = 1; i <= n; ++i) {
            if (std::fabs(m.RessortsNoeuds(2, i)) >= 0.01)
                continue;
            const double reaction = r.ReactionsConstruction[i];
            if (std::fabs(reaction) > 0.01)
                m.ForcesNodales[3 * i - 1] = -reaction;
        }
        return 0;
    case 0:
        c.partout(c.poidsPoutre() + c.poidsDalle(phase));
        c.poidsPlat();
        if (!c.chargesCoulage(chargees))
            return echec(ErreurChargeConcentree);
        return 0;
    case 4: {
        const PlatRenfort sansPlat;
        const double m0 = services.effetRetrait(p, sansPlat);
        m.ForcesNodales[3] = -m0;
        m.ForcesNodales[3 * n] = m0;
        if (p.Renfort.RenfortPresent != -1)
            return 0;
        const double dm = services.effetRetrait(p, p.Renfort) - m0;
        const double xs = (p.Portees[1] - p.Renfort.LongueurRenfort) / 2 + p.Portees[0];
        const double xe = xs + p.Renfort.LongueurRenfort;
        // Added to what the node holds: a plate that ends at an end of the
        // beam changes the end moment there from M0 to M1.
        const double tolerance = p.Portees[1] / 1000;
        for (int i = 1; i <= n; ++i) {
            if (std::fabs(c.x(i) - xs) < tolerance)
                m.ForcesNodales[3 * i] -= dm;
            if (std::fabs(c.x(i) - xe) < tolerance) {
                m.ForcesNodales[3 * i] += dm;
                return 0;
            }
        }
        return 0;
    }
    default:
        break;
    }

    // Cases 1 to 3: the records of Chargements. Load 1 of the surface and of
    // the line loads of the permanent record hold the slab and beam weights,
    // which case 0 carries. A record switched off loads nothing: the data
    // check has not read its cells.
    if (!CasDeChargesUtilise(p, cas))
        return 0;
    const auto& charges = p.Chargements[cas];
    const int premiere = cas == 1 ? 2 : 1;
    auto utilisee = [&](int l) { return p.Portees[l] > 0 && chargees[l]; };
    for (int k = premiere; k <= 2; ++k)
        for (int l = 0; l <= 2; ++l) {
            const double q = charges.ChargesSurfaciques(l, k);
            if (utilisee(l) && q != 0)
                c.surLongueur(l, q * c.largeurSurfacique());
        }
    for (int k = premiere; k <= 3; ++k)
        for (int l = 0; l <= 2; ++l) {
            if (!utilisee(l))
                continue;
            const double xo = charges.XoLineiques(l, k), xe = charges.XeLineiques(l, k);
            const double qo = charges.QoLineiques(l, k), qe = charges.QeLineiques(l, k);
            if (std::fabs(qo) + std::fabs(qe) <= 0.01 || xe - xo <= 0.1)
                continue;
            const double origine = c.x(c.premier(l));
            if (!c.repartie(l, origine + xo, qo, origine + xe, qe))
                return echec(ErreurChargeRepartie);
        }
    for (int k = 1; k <= 10; ++k)
        for (int l = 0; l <= 2; ++l) {
            const double f = charges.FConcentrees(l, k);
            if (!utilisee(l) || std::fabs(f) <= 0.01)
                continue;
            if (!c.ponctuelle(l, c.x(c.premier(l)) + charges.XConcentrees(l, k), f))
                return echec(ErreurChargeConcentree);
        }
    return 0;
}

}  // namespace zel
