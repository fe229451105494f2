#pragma once
// Material values shared by the calculations: concrete strength and modulus
// (EN 1992-1-1 Table 3.1), creep (EN 1992-1-1 Annex B), modular ratios
// (EN 1994-1-1 5.4.2.2), the shrinkage moment, the design resistance of the
// slab in compression, and fy / fu of structural steel by grade and thickness.
//
// Units: daN, cm, daN/cm2 (a strength in N/mm2 is ten times smaller); concrete
// density in kN/m3, humidity in %, ages in days. An input outside the tables
// gives 0 without a message; a formula out of its domain raises a run-time
// error for the calling procedure's handler.

#include "core/ProjectData.h"
#include "core/Records.h"

#include <string>

namespace zel {

// fck of a class text "C25/30": the number between the leading "C" and the
// "/", times 10 (daN/cm2). Blanks and tabs around the text are no part of it.
double ResistanceBetonClasse(const std::string& classe);

// Secant modulus Ecm from fck, reduced by (density / 22)^2 for lightweight concrete.
double ModuleBeton(double fck, double densite);

// Creep coefficient phi(t, t0) for a relative humidity RH (%), fck (daN/cm2),
// density (kN/m3), notional size h0 (cm) and the ages t0 and t (days).
double CoefficientFluage(double humidite, double fck, double densite, double h0, double t0,
                         double t);

// Modular ratio n of steel to concrete: mode 0 short term, 1 long term with
// creep for the load kind "G" (permanent) or "R" (shrinkage). The material
// "DALLE" is the slab, any other the encasement between the flanges.
double CoefficientEquivalence(const ProjectData& projet, const std::string& materiau, int mode,
                              const std::string& typeCharge, double fck, double ecm,
                              double densite);

// Moment on the composite section from the free shrinkage of the slab, daN.cm.
double EffetRetrait(const ProjectData& projet, const PlatRenfort& renfort);

// Depth of the slab's lower layer (cm) that the slab resistances deduct: the
// plank, the deck with its extra height hpg when laid across the beam, or the
// haunch; 0 for a solid slab.
double CoucheInferieureDalle(const ProjectData& projet);

// Design compression resistance 0.85 fck hc b / gammaC of the slab over the width b.
double ResistanceDalle(const ProjectData& projet, double fck, double largeur);

// fy and fu of a section at a thickness t (cm), from its grade's thickness
// steps, or the imposed values in expert mode.
double LimiteElastiqueNuance(const ProfilAcier& profil, double epaisseur, int modeExpert);
double ResistanceUltimeNuance(const ProfilAcier& profil, double epaisseur, int modeExpert);

// fy and fu of the grades S235 to S460 (EN 10025-2). Mode 0 of the yield
// strength gives the nominal value, any other the value by thickness. The
// grade is compared without the blanks and tabs around it.
double LimiteElastiqueNorme(const std::string& nuance, int mode, double epaisseur);
double ResistanceUltimeNorme(const std::string& nuance, double epaisseur);

}  // namespace zel
