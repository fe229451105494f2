#pragma once
// The section services of the beam analysis answered by the cross-section
// mechanics of the program.

#include "analysis/SectionServices.h"

namespace zel {

class SectionsMecanique : public ServicesSections {
public:
    ProprietesSectionAcier sectionAcier(const ProjectData& projet, int phase, double largeurPlat,
                                 double epaisseurPlat, double& coefficientEnrobage) override;
    double inertieMixte(const ProjectData& projet, const PlatRenfort& plat, double largeurEfficace,
                        double hauteurCoucheInferieure, double aireArmatures,
                        double coefficientDalle, double coefficientEnrobage,
                        int fissure) override;
    double largeurParticipante(const ProjectData& projet, double x) override;
    double resistanceBetonClasse(const std::string& classe) override;
    double moduleBeton(double fck, double densite) override;
    double coefficientEquivalence(const ProjectData& projet, const std::string& materiau,
                                  int duree, double fck, double ecm, double densite) override;
    double poidsPropreProfil(const ProjectData& projet) override;
    double poidsPropreEnrobage(const ProjectData& projet) override;
    double poidsPropreTole(const ProjectData& projet) override;
    double effetRetrait(const ProjectData& projet, const PlatRenfort& plat) override;
    double raideurRotationnelle(const ProjectData& projet) override;
};

}  // namespace zel
