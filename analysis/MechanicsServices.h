#pragma once
// The section services of the beam analysis answered by the cross-section
// mechanics of the program.

#include "analysis/SectionServices.h"

namespace zel {

class SectionsMecanique : public ServicesSections {
public:
    // The self weights of the profile, its encasement and the plate, daN/cm.
    SectionsMecanique(double poidsProfil, double poidsEnrobage, double poidsTole)
        : poidsProfil_(poidsProfil), poidsEnrobage_(poidsEnrobage), poidsTole_(poidsTole) {}

    ProprietesAcier sectionAcier(const ProjectData& projet, int phase, double largeurPlat,
                                 double epaisseurPlat, double coefficientEnrobage) override;
    double inertieMixte(const ProjectData& projet, const PlatRenfort& plat, double largeurEfficace,
                        double hauteurCoucheInferieure, double aireArmatures,
                        double coefficientDalle, double coefficientEnrobage,
                        int fissure) override;
    double largeurParticipante(const ProjectData& projet, double x) override;
    double resistanceBetonClasse(const std::string& classe) override;
    double moduleBeton(double fck, double densite) override;
    double coefficientEquivalence(const ProjectData& projet, const std::string& materiau,
                                  int duree, double fck, double ecm, double densite) override;
    double poidsPropreProfil(const ProjectData&) override { return poidsProfil_; }
    double poidsPropreEnrobage(const ProjectData&) override { return poidsEnrobage_; }
    double poidsPropreTole(const ProjectData&) override { return poidsTole_; }
    double effetRetrait(const ProjectData& projet, const PlatRenfort& plat) override;

private:
    double poidsProfil_, poidsEnrobage_, poidsTole_;
};

}  // namespace zel
