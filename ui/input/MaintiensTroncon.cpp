#include "ui/input/MaintiensTroncon.h"

#include "core/ProjectFile.h"
#include "core/RuntimeError.h"

#include <cassert>

namespace zel {

int maintiensMax(int troncon) { return troncon == 1 ? 12 : 4; }

MaintiensTravee maintiensParDefaut() {
    MaintiensTravee m;
    m.NombreMaintiens = 2;
    m.PositionsMaintiens[1] = 0;
    m.PositionsMaintiens[2] = 1;
    m.TypesMaintiens[1] = MaintienDeuxSemelles;
    m.TypesMaintiens[2] = MaintienDeuxSemelles;
    return m;
}

bool ajouterOuSupprimer(MaintiensTravee& m, int troncon, int sens) {
    assert(sens == 1 || sens == -1);
    const int n = m.NombreMaintiens + sens;
    if (n < MaintiensMin || n > maintiensMax(troncon))
        return false;
    m.NombreMaintiens = n;
    for (int j = 1; j <= n; ++j) {
        m.PositionsMaintiens[j] = checkedDivide(j - 1, n - 1);
        m.TypesMaintiens[j] = MaintienDeuxSemelles;
    }
    return true;
}

SemellesMaintenues marqueursDuType(int type) {
    return {type == MaintienSemelleInf || type == MaintienDeuxSemelles,
            type == MaintienSemelleSup || type == MaintienDeuxSemelles};
}

int typeDesMarqueurs(SemellesMaintenues m) {
    if (m.inferieure && m.superieure)
        return MaintienDeuxSemelles;
    if (m.inferieure)
        return MaintienSemelleInf;
    return m.superieure ? MaintienSemelleSup : MaintienAucun;
}

std::vector<double> abscissesMarqueurs(const MaintiensTravee& m, int troncon, double xB, double W,
                                       double w) {
    const int n = m.NombreMaintiens;
    assert(n >= MaintiensMin);
    const double f = checkedDivide(W - w, n - 1);
    std::vector<double> x;
    for (int j = 1; j <= n; ++j) {
        const double position = m.PositionsMaintiens[j];
        if (position <= 0.01)
            x.push_back(troncon > 0 ? xB - 0.45 * w : xB);
        else if (position < 0.99)
            x.push_back(xB + f * (j - 1));
        else
            x.push_back(xB + W - w / 2 - (troncon == 2 ? 0.55 * w : 0));
    }
    return x;
}

BornesEspacement bornesEspacement(int n) {
    assert(n >= MaintiensMin);
    const double dmin = checkedDivide(checkedDivide(1, n - 1), 10);
    return {dmin, 1 - (n - 2) * dmin};
}

Repartition repartirEspacement(const std::vector<double>& espacements,
                               const std::vector<bool>& fixes, int i, double v) {
    assert(espacements.size() == fixes.size() && i >= 1 && i <= int(espacements.size()));
    const BornesEspacement b = bornesEspacement(int(espacements.size()) + 1);
    if (v < b.dmin)
        return {RefusEspacement::SousMinimum};
    if (v > b.dmax)
        return {RefusEspacement::SurMaximum};
    double S = v;
    int c = 0;
    for (size_t m = 0; m < espacements.size(); ++m) {
        if (int(m) + 1 == i)
            continue;
        if (fixes[m])
            S += espacements[m];
        else
            ++c;
    }
    if (c == 0)
        return {RefusEspacement::AucunLibre};
    const double e = (1 - S) / c;
    if (e < b.dmin)
        return {RefusEspacement::SousMinimum};
    return {RefusEspacement::Aucun, e};
}

void positionsDesEspacements(MaintiensTravee& m, const std::vector<double>& espacementsCm,
                             double L) {
    const int n = m.NombreMaintiens;
    assert(int(espacementsCm.size()) == n - 1);
    m.PositionsMaintiens[1] = 0;
    double cumul = 0;
    for (int j = 2; j < n; ++j) {
        cumul += espacementsCm[j - 2];
        // A ratio as the project file holds it (a third is 0.33333333).
        m.PositionsMaintiens[j] = PositionMaintienEnregistrable(checkedDivide(cumul, L));
    }
    m.PositionsMaintiens[n] = 1;
}

}  // namespace zel
