#include "analysis/SectionProperties.h"

#include "core/RuntimeError.h"

namespace zel {

namespace {

// Load duration of the modular ratio: 1 with creep, 0 short term.
int dureeCharge(int phase, int mode, int cas) {
    if (mode != 0)
        return 0;
    if (phase == 0)
        return cas == 1 ? 1 : 0;
    if (phase == 1)
        return (cas == -1 || cas == 0 || cas == 1 || cas == 4) ? 1 : 0;
    return 0;
}

void donnerAcier(ModeleAnalyse& m, int e, const ProprietesSectionAcier& s) {
    m.AiresElements[e] = s.Aire;
    m.InertiesElements[e] = s.InertieY;
    m.InertiesZElements[e] = s.InertieZ;
    m.TorsionElements[e] = s.InertieTorsion;
    m.GauchissementElements[e] = s.InertieGauchissement;
    m.BetaZElements[e] = s.BetaZ;
}

}  // namespace

void CaracteristiquesSections(const ProjectData& p, ServicesSections& services, ModeleAnalyse& m,
                              int phase, int mode, int cas, int nombreElements) {
    const int duree = dureeCharge(phase, mode, cas);
    double ne = -1;
    if (p.PoutreEnrobee != 0) {
        const double fck = services.resistanceBetonClasse(p.BetonEnrobage);
        const double ecm = services.moduleBeton(fck, 25);
        ne = services.coefficientEquivalence(p, "ENROBAGE", duree, fck, ecm, 25);
    }
    const auto& portees = p.Portees;
    const auto& renfort = p.Renfort;
    const bool plat = renfort.RenfortPresent != 0;
    const double a = portees[0] + (portees[1] - renfort.LongueurRenfort) / 2;
    const double b = portees[0] + (portees[1] + renfort.LongueurRenfort) / 2;
    auto milieu = [&](int e) {
        return (m.AbscissesNoeuds[m.NoeudsElements(1, e)] +
                m.AbscissesNoeuds[m.NoeudsElements(2, e)]) / 2;
    };

    if (phase != 0 && p.TypePoutre == 2 && mode != -1) {
        const double fck = services.resistanceBetonClasse(p.BetonDalle);
        const double n = services.coefficientEquivalence(
            p, "DALLE", duree, fck, services.moduleBeton(fck, p.DensiteBeton), p.DensiteBeton);
        double hp = 0;
        if (p.TypeDalle == 2)
            hp = p.Bac.Hauteur;
        else if (p.TypeDalle == 1)
            hp = p.EpaisseurPredalle;
        const double hc = p.EpaisseurDalle - hp;
        const PlatRenfort sansPlat;
        for (int e = 1; e <= nombreElements; ++e) {
            const double x = milieu(e);
            const double beff = services.largeurParticipante(p, x);
            const double as = hc * p.PourcentageArmatures / 100 * beff;
            const bool surConsole = x < portees[0] || x > portees[0] + portees[1];
            const bool fissure = surConsole ||
                                 (portees[0] > 0 && x < portees[0] + 0.15 * portees[1]) ||
                                 (portees[2] > 0 && x > portees[0] + 0.85 * portees[1]);
            const PlatRenfort& platElement = plat && a < x && x < b ? renfort : sansPlat;
            m.InertiesElements[e] = services.inertieMixte(p, platElement, beff, hp, as, n, ne,
                                                          fissure ? -1 : 1);
            m.AiresElements[e] = checkedDivide(hc * beff, n) + p.Profil.Aire;
        }
        return;
    }

    if (p.TypePoutre >= 3 && p.TypePoutre <= 6) {
        ProprietesSectionAcier s;
        s.Aire = p.PoutreIntegree.Aire;
        s.InertieY = p.PoutreIntegree.InertieY;
        for (int e = 1; e <= nombreElements; ++e)
            donnerAcier(m, e, s);
        return;
    }
    const ProprietesSectionAcier acier = services.sectionAcier(p, phase, 0, 0, ne);
    for (int e = 1; e <= nombreElements; ++e)
        donnerAcier(m, e, acier);
    if ((p.TypePoutre == 1 || p.TypePoutre == 2) && plat) {
        const ProprietesSectionAcier avecPlat = services.sectionAcier(
            p, phase, renfort.LargeurRenfort, renfort.EpaisseurRenfort, ne);
        for (int e = 1; e <= nombreElements; ++e) {
            const double x = milieu(e);
            if (a < x && x < b)
                donnerAcier(m, e, avecPlat);
        }
    }
}

}  // namespace zel
