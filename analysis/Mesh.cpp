#include "analysis/Mesh.h"

#include "analysis/LoadApplication.h"
#include "core/InputRules.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Elements of a cantilever: its length in target elements, at least 3, plus one.
int elementsConsole(double longueur, double longueurElement) {
    return std::max<int>(toInteger(longueur / longueurElement), 3) + 1;
}

bool avecEtais(const ProjectData& p) {
    return p.TypePoutre == 2 && p.Etaiement.TypeEtaiement == 2;
}

// The nodes the insertion step may add, so that the table always has room for them.
int insertionsPossibles(const ProjectData& p) {
    int n = 2 + 3 * 10;  // plate ends, construction point loads
    if (avecEtais(p))
        n += std::max(p.Etaiement.NombreEtais[1], 0);
    for (int c = 1; c <= 3; ++c)
        n += 3 * (3 * 2 + 10);  // per length: line-load ends and point loads
    return n;
}

void ajouterPas(BoundedArray<double>& x, int& m, double longueur, int n) {
    const double pas = longueur / n;
    for (int i = 1; i <= n; ++i) {
        ++m;
        x[m] = x[m - 1] + pas;
    }
}

// A point load gets a node of its own where it can, and always in an element
// that ends at a support, however near it lies to either end: shared by the
// lever rule, its part on the support node would go straight into the
// reaction and never through the beam's shear V_Ed. Within
// ToleranceChargeSurNoeud of a node it is put on that node.
void insererPonctuelle(int& m, BoundedArray<double>& x, double abscisse, double le,
                       const double (&appuis)[2]) {
    if (InsererNoeud(m, x, abscisse, le) != 0)
        return;
    const auto appui = [&appuis](double xn) {
        return std::fabs(xn - appuis[0]) < ToleranceChargeSurNoeud ||
               std::fabs(xn - appuis[1]) < ToleranceChargeSurNoeud;
    };
    for (int j = 1; j <= m - 1; ++j)
        if (x[j] < abscisse && abscisse < x[j + 1]) {
            if (appui(x[j]) || appui(x[j + 1]))
                InsererNoeud(m, x, abscisse, 5 * ToleranceChargeSurNoeud);
            return;
        }
}

// The node nearest to a support's abscissa among those within the tolerance,
// 0 for none: a point load may have its node a few mm from the support.
int noeudAppui(const BoundedArray<double>& x, int n, double abscisse, double tolerance) {
    int proche = 0;
    for (int i = 1; i <= n; ++i)
        if (std::fabs(x[i] - abscisse) < tolerance &&
            (proche == 0 || std::fabs(x[i] - abscisse) < std::fabs(x[proche] - abscisse)))
            proche = i;
    return proche;
}

}  // namespace

int InsererNoeud(int& m, BoundedArray<double>& x, double abscisse, double longueurElement) {
    int j = 0;
    for (int i = 1; i <= m - 1; ++i) {
        if (x[i] < abscisse && abscisse < x[i + 1]) {
            j = i;
            break;
        }
    }
    if (j == 0)
        return 0;
    if (abscisse <= x[j] + longueurElement / 5 || abscisse >= x[j + 1] - longueurElement / 5)
        return 0;
    if (m + 1 > x.upper())
        raiseError(ErrorNumber::SubscriptOutOfRange);
    for (int i = m; i >= j + 1; --i)
        x[i + 1] = x[i];
    x[j + 1] = abscisse;
    ++m;
    return j + 1;
}

void GenererMaillage(const ProjectData& p, ModeleAnalyse& modele) {
    const auto& portees = p.Portees;
    const bool integree = p.TypePoutre >= 3 && p.TypePoutre <= 6;
    const double le = portees[1] / (integree ? 24 : 60);
    modele.LongueurElement = le;

    const int n0 = portees[0] > 0 ? elementsConsole(portees[0], le) : 0;
    const int n1 = toInteger(portees[1] / le);
    const int n2 = portees[2] > 0 ? elementsConsole(portees[2], le) : 0;
    // Room for the plain divisions and every node the insertions may add: at
    // least the usual 200.
    BoundedArray<double> x(0, std::max(200, 1 + n0 + n1 + n2 + insertionsPossibles(p)));
    int m = 1;
    x[1] = 0;
    if (portees[0] > 0)
        ajouterPas(x, m, portees[0], n0);
    ajouterPas(x, m, portees[1], n1);
    if (portees[2] > 0)
        ajouterPas(x, m, portees[2], n2);

    const double debut[3] = {0, portees[0], portees[0] + portees[1]};
    // A line-load end gets its node unless one lies within a fifth of an
    // element of its own length: a cantilever's elements are shorter than the
    // span's, and the span's fifth would carry a load end across most of one.
    // (A point load needs no node: it is shared between its two neighbours.)
    const double appuis[2] = {portees[0], portees[0] + portees[1]};
    const double pas[3] = {n0 > 0 ? portees[0] / n0 : le, le, n2 > 0 ? portees[2] / n2 : le};
    if (avecEtais(p)) {
        const int etais = p.Etaiement.NombreEtais[1];
        for (int e = 1; e <= etais; ++e)
            InsererNoeud(m, x, portees[0] + e * portees[1] / (etais + 1), le);
    }
    const auto& renfort = p.Renfort;
    if (renfort.RenfortPresent != 0 && 0.95 * portees[1] > renfort.LongueurRenfort) {
        InsererNoeud(m, x, portees[0] + (portees[1] - renfort.LongueurRenfort) / 2, le);
        InsererNoeud(m, x, portees[0] + (portees[1] + renfort.LongueurRenfort) / 2, le);
    }
    const auto& cc = p.ChargesConcentreesConstruction;
    for (int k = 0; k <= 2; ++k) {
        if (portees[k] <= 0)
            continue;
        for (int i = 1; i <= 10; ++i)
            if (std::fabs(cc(k, i, 3)) + std::fabs(cc(k, i, 2)) > 0.01)
                insererPonctuelle(m, x, debut[k] + cc(k, i, 1), le, appuis);
    }
    for (int c = 1; c <= 3; ++c) {
        if (!CasDeChargesUtilise(p, c))
            continue;
        const auto& cas = p.Chargements[c];
        for (int k = 0; k <= 2; ++k) {
            if (portees[k] <= 0)
                continue;
            for (int i = 1; i <= 3; ++i) {
                if (std::fabs(cas.QeLineiques(k, i)) + std::fabs(cas.QoLineiques(k, i)) == 0)
                    continue;
                if (cas.XoLineiques(k, i) > 0.0001 * portees[k])
                    InsererNoeud(m, x, debut[k] + cas.XoLineiques(k, i), pas[k]);
                if (cas.XeLineiques(k, i) < 0.9999 * portees[k])
                    InsererNoeud(m, x, debut[k] + cas.XeLineiques(k, i), pas[k]);
            }
            for (int i = 1; i <= 10; ++i)
                if (std::fabs(cas.FConcentrees(k, i)) > 0.01)
                    insererPonctuelle(m, x, debut[k] + cas.XConcentrees(k, i), le, appuis);
        }
    }

    for (int k = 0; k <= 2; ++k) {
        modele.NoeudsTravees(k, 1) = 0;
        modele.NoeudsTravees(k, 2) = 0;
        if (portees[k] <= 0)
            continue;
        const double x0 = debut[k], x1 = debut[k] + portees[k];
        for (int n = 1; n <= m; ++n) {
            if (std::fabs(x[n] - x0) < 0.1)
                modele.NoeudsTravees(k, 1) = n;
            if (std::fabs(x[n] - x1) < 0.1) {
                modele.NoeudsTravees(k, 2) = n;
                break;
            }
        }
    }

    modele.NombreNoeuds = m;
    modele.NombreElements = m - 1;
    modele.AbscissesNoeuds.redim(1, m);
    modele.OrdonneesNoeuds.redim(1, m);
    for (int n = 1; n <= m; ++n)
        modele.AbscissesNoeuds[n] = x[n];
    DimensionnerTableaux(modele, m, m - 1);
    for (int e = 1; e <= m - 1; ++e) {
        modele.NoeudsElements(1, e) = e;
        modele.NoeudsElements(2, e) = e + 1;
    }
    GeometrieElements(modele);
}

void GeometrieElements(ModeleAnalyse& m) {
    for (int e = 1; e <= m.NombreElements; ++e) {
        const int a = m.NoeudsElements(1, e), b = m.NoeudsElements(2, e);
        const double dx = m.AbscissesNoeuds[b] - m.AbscissesNoeuds[a];
        const double dy = m.OrdonneesNoeuds[b] - m.OrdonneesNoeuds[a];
        const double l = std::sqrt(dx * dx + dy * dy);
        m.LongueursElements[e] = l;
        m.CosinusElements[e] = checkedDivide(dx, l);
        m.SinusElements[e] = checkedDivide(dy, l);
    }
}

void DefinirAppuis(const ProjectData& p, ModeleAnalyse& m, int phase) {
    const int n = m.NombreNoeuds;
    const auto& x = m.AbscissesNoeuds;
    const auto& portees = p.Portees;
    for (int i = 1; i <= n; ++i)
        for (int d = 1; d <= 3; ++d)
            m.RessortsNoeuds(d, i) = 0;

    const int gauche = portees[0] <= 0 ? 1 : noeudAppui(x, n, portees[0], portees[0] / 1000);
    m.RessortsNoeuds(1, gauche) = RessortAppui;
    m.RessortsNoeuds(2, gauche) = RessortAppui;

    const int droite =
        portees[2] <= 0 ? n : noeudAppui(x, n, portees[0] + portees[1], portees[2] / 1000);
    m.RessortsNoeuds(2, droite) = RessortAppui;

    if (phase != 0 || !avecEtais(p))
        return;
    if (portees[0] > 0 && p.Etaiement.ConsoleGaucheEtayee != 0)
        m.RessortsNoeuds(2, 1) = RessortAppui;
    if (portees[2] > 0 && p.Etaiement.ConsoleDroiteEtayee != 0)
        m.RessortsNoeuds(2, n) = RessortAppui;
    const int etais = p.Etaiement.NombreEtais[1];
    for (int e = 1; e <= etais; ++e) {
        const double xe = portees[0] + portees[1] * e / (etais + 1);
        for (int i = 1; i <= n; ++i) {
            if (std::fabs(xe - x[i]) < m.LongueurElement / 5) {
                m.RessortsNoeuds(2, i) = RessortAppui;
                break;
            }
        }
    }
}

}  // namespace zel
