#pragma once
// What the beam analysis asks of the cross-section mechanics: the
// steel-equivalent properties of the sections, the modular ratios and the
// self weights. An interface, so that an analysis can be run on sections whose
// properties are given outright.

#include "core/ProjectData.h"
#include "mechanics/AnalysisSection.h"

#include <string>

namespace zel {

class ServicesSections {
public:
    virtual ~ServicesSections() = default;

    // The steel beam with a flange plate of the given width and thickness (0
    // and 0 for none) and the modular ratio of its encasement (-1 for none).
    // Outside phase 0 an encased section writes the long-term ratio back into
    // coefficientEnrobage, and the caller's next call uses it.
    virtual ProprietesSectionAcier sectionAcier(const ProjectData& projet, int phase, double largeurPlat,
                                         double epaisseurPlat, double& coefficientEnrobage) = 0;
    // Second moment of the composite section transformed to steel; fissure -1
    // cracked (bars, no concrete), +1 uncracked.
    virtual double inertieMixte(const ProjectData& projet, const PlatRenfort& plat,
                                double largeurEfficace, double hauteurCoucheInferieure,
                                double aireArmatures, double coefficientDalle,
                                double coefficientEnrobage, int fissure) = 0;
    virtual double largeurParticipante(const ProjectData& projet, double x) = 0;
    virtual double resistanceBetonClasse(const std::string& classe) = 0;
    virtual double moduleBeton(double fck, double densite) = 0;
    // Modular ratio of "DALLE" or "ENROBAGE" for the duration 0 (short term)
    // or 1 (with creep), load kind "G".
    virtual double coefficientEquivalence(const ProjectData& projet, const std::string& materiau,
                                          int duree, double fck, double ecm, double densite) = 0;

    // Self weights, daN/cm.
    virtual double poidsPropreProfil(const ProjectData& projet) = 0;
    virtual double poidsPropreEnrobage(const ProjectData& projet) = 0;
    virtual double poidsPropreTole(const ProjectData& projet) = 0;
    // Shrinkage moment of the composite section with that plate, daN.cm.
    virtual double effetRetrait(const ProjectData& projet, const PlatRenfort& plat) = 0;
    // Rotational stiffness ks of the inverted-U frame of the slab and the
    // web, daN.cm per cm and per radian (EN 1994-1-1 6.4.2(6)).
    virtual double raideurRotationnelle(const ProjectData& projet) = 0;
};

}  // namespace zel
