#include "analysis/MechanicsServices.h"

#include "mechanics/AnalysisSection.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/Materials.h"
#include "mechanics/SelfWeights.h"
#include "mechanics/SlabStiffness.h"

namespace zel {

ProprietesSectionAcier SectionsMecanique::sectionAcier(const ProjectData& projet, int phase,
                                                       double largeurPlat, double epaisseurPlat,
                                                       double& coefficientEnrobage) {
    ProprietesSectionAcier s;
    CaracteristiquesSectionAcier(projet, phase, projet.Profil, largeurPlat, epaisseurPlat,
                                 projet.ArmaturesPoutre, coefficientEnrobage, s);
    return s;
}

double SectionsMecanique::inertieMixte(const ProjectData& projet, const PlatRenfort& plat,
                                       double largeurEfficace, double hauteurCoucheInferieure,
                                       double aireArmatures, double coefficientDalle,
                                       double coefficientEnrobage, int fissure) {
    DalleSection dalle;
    dalle.beff = largeurEfficace;
    dalle.e = projet.EpaisseurDalle;
    dalle.hl = hauteurCoucheInferieure;
    dalle.As = aireArmatures;
    dalle.pos = projet.PositionArmatures;
    dalle.n = coefficientDalle;
    double axe = 0, inertie = 0;
    InertieMixte(projet.Profil, plat, dalle, projet.ArmaturesPoutre, coefficientEnrobage, fissure,
                 axe, inertie);
    return inertie;
}

double SectionsMecanique::largeurParticipante(const ProjectData& projet, double x) {
    return LargeurParticipante(projet, x);
}

double SectionsMecanique::resistanceBetonClasse(const std::string& classe) {
    return ResistanceBetonClasse(classe);
}

double SectionsMecanique::moduleBeton(double fck, double densite) {
    return ModuleBeton(fck, densite);
}

double SectionsMecanique::coefficientEquivalence(const ProjectData& projet,
                                                 const std::string& materiau, int duree,
                                                 double fck, double ecm, double densite) {
    return CoefficientEquivalence(projet, materiau, duree, "G", fck, ecm, densite);
}

double SectionsMecanique::poidsPropreProfil(const ProjectData& projet) {
    return PoidsPropreProfil(projet);
}

double SectionsMecanique::poidsPropreEnrobage(const ProjectData& projet) {
    return PoidsPropreEnrobage(projet);
}

double SectionsMecanique::poidsPropreTole(const ProjectData& projet) { return PoidsPropreTole(projet); }

double SectionsMecanique::effetRetrait(const ProjectData& projet, const PlatRenfort& plat) {
    return EffetRetrait(projet, plat);
}

double SectionsMecanique::raideurRotationnelle(const ProjectData& projet) {
    // The mechanics keep the slab's fck and Ecm in the project they are given;
    // the analysis reads the project and changes nothing of it.
    ProjectData copie = projet;
    return RaideurRotationnelle(copie);
}

}  // namespace zel
