#pragma once
// The physical range of every kind of number the files bring (the project
// file, the generic protection catalogue, the thermal material database and
// the catalogues), in one table. A number is checked where it enters: a value
// no material, section or floor has (a specific heat of 1E+30, a profile
// 32767 cm high, a combination factor of 4.29E+09) is a damaged file, refused
// with the file's line, and never reaches a calculation.
//
// The bounds are what the input dialogs admit or, where no dialog bounds a
// value, the limits of the materials and of the Eurocodes, taken wide: every
// file the program wrote holds values inside them. 0 stays admitted wherever
// a new project or an unused field holds it.

#include <optional>
#include <string>

namespace zel {

struct BacAcier;

struct PlagePhysique {
    const char* quoi;  // "a specific heat"
    double min;
    double max;
    const char* unite;  // "J/kgK", "" for a pure number

    bool admet(double v) const { return v >= min && v <= max; }
    // "a specific heat from 100 to 50000 J/kgK"
    std::string attendu() const;
};

// Raises "Invalid procedure call or argument" with "<where>: <expected> was
// expected, not <v>" (no "<where>: " when empty) unless the range admits v.
void exigerPlage(const PlagePhysique& plage, double v, const std::string& where);

namespace Plages {

// Materials: the property curves of the generic protection materials and the
// thermal material database. Conductivity from an aerogel to copper; density
// from a light mineral wool to the densest metals; specific heat from the
// metals to the apparent peaks of the water held in boards and concrete.
inline constexpr PlagePhysique Temperature{"a temperature", -50, 2000, "degC"};
inline constexpr PlagePhysique ChaleurSpecifique{"a specific heat", 100, 50000, "J/kgK"};
inline constexpr PlagePhysique Conductivite{"a thermal conductivity", 0.005, 500, "W/mK"};
inline constexpr PlagePhysique MasseVolumique{"a density", 1, 25000, "kg/m3"};
// Heat one cubic metre takes up between two rows of the thermal database:
// steel from 20 to 1200 degC in one row takes up 1.7E+06 Wh/m3.
inline constexpr PlagePhysique ChaleurAbsorbee{"a heat taken up", 0, 1e8, "Wh/m3"};

// The commercial protection products: section factors of steel members and
// the tested thicknesses (micrometres for a paint, mm otherwise).
inline constexpr PlagePhysique FacteurMassivete{"a section factor", 0, 5000, "m-1"};
inline constexpr PlagePhysique EpaisseurProduit{"a protection thickness", 0, 100000,
                                                "micrometres or mm"};

// The fire protection a project imposes, as the fire dialog lists its
// thicknesses for each kind, from 0 (none): spray 10 to 50 mm, intumescent
// paint 350 to 4000 micrometres, board 12.5 to 54 mm.
inline constexpr PlagePhysique EpaisseurFlocage{"a spray thickness", 0, 50, "mm"};
inline constexpr PlagePhysique EpaisseurPeinture{"an intumescent paint thickness", 0, 4000,
                                                 "micrometres"};
inline constexpr PlagePhysique EpaisseurCaisson{"a board thickness", 0, 54, "mm"};

// Sections and plates.
inline constexpr PlagePhysique DimensionProfil{"a section depth or width", 0, 500, "cm"};
inline constexpr PlagePhysique EpaisseurProfil{"a web or flange thickness or root radius", 0, 50,
                                               "cm"};
inline constexpr PlagePhysique LongueurPlat{"a plate length", 0, 10000, "cm"};

// Slabs and decks.
inline constexpr PlagePhysique EpaisseurDalle{"a slab or precast unit thickness", 0, 200, "cm"};
inline constexpr PlagePhysique PoidsDalle{"a precast unit weight", 0, 0.5, "daN/cm2"};
inline constexpr PlagePhysique DimensionBac{"a deck dimension", 0, 100, "cm"};
inline constexpr PlagePhysique EpaisseurBac{"a deck sheet thickness", 0, 0.5, "cm"};
inline constexpr PlagePhysique MasseBac{"a deck mass", 0, 500, "daN/m2"};
inline constexpr PlagePhysique LimiteElastique{"a yield strength", 0, 20000, "daN/cm2"};
// The thickness steps of a steel grade (EN 10025: up to 400 mm) and their
// strengths as the grade catalogue and the project file hold them.
inline constexpr PlagePhysique ResistanceAcier{"a steel strength", 0, 2000, "N/mm2"};

// Shear connectors: studs and nailed connectors, their strengths and the
// resistances of a nailed connector.
inline constexpr PlagePhysique DimensionConnecteur{"a connector height or diameter", 0, 50, "cm"};
inline constexpr PlagePhysique ResistanceConnecteur{"a connector resistance", 0, 1e6, "daN"};

// Concrete unit weight (the program takes 1 kN/m3 for 100 kg/m3), from the
// lightest lightweight concrete of EN 206 (800 kg/m3, density class D1.0 of
// EN 1992-1-1 Table 11.1) to heavyweight concrete on lead-shot aggregate
// (8900 kg/m3; EN 206 sets heavyweight concrete above 2600 kg/m3 with no upper
// limit). The materials dialog admits 17.5 to 25 kN/m3.
inline constexpr PlagePhysique PoidsVolumiqueBeton{"a concrete unit weight", 8, 90, "kN/m3"};

// The widths of the floor beside the beam: the general-parameters dialog
// admits available widths up to 2000 cm and participating widths no larger.
inline constexpr PlagePhysique LargeurDalle{"an available or participating width", 0, 2000, "cm"};

// A cover or a bar position measured inside a section (encasement bars, the
// fire bars of a slim-floor beam): no larger than the largest section.
inline constexpr PlagePhysique PositionDansSection{"a cover or bar position in the section", 0, 500,
                                                   "cm"};

// Reinforcement: bars and stirrups of at most 50 mm (EN 10080 sizes).
inline constexpr PlagePhysique DiametreBarre{"a bar or stirrup diameter", 0, 5, "cm"};
inline constexpr PlagePhysique NombreBarres{"a bar count", 0, 100, ""};

// Loads and combinations (EN 1990: psi at most 1, gamma psi well below 10).
inline constexpr PlagePhysique Charge{"a load", -1e7, 1e7, "daN, daN/cm or daN/cm2"};
inline constexpr PlagePhysique FacteurCombinaison{"a combination factor", 0, 10, ""};
inline constexpr PlagePhysique Psi{"a factor psi", 0, 1, ""};

// The control file of the tables mode: the deflection limit L / n, the factor
// F from the ULS line load to the deflection load, and the project count.
inline constexpr PlagePhysique LimiteFleche{"a deflection limit n of L / n", 1, 32767, ""};
inline constexpr PlagePhysique FacteurCharge{"a load factor F", 0.01, 100, ""};
inline constexpr PlagePhysique NombreFichiers{"a project count", 0, 32767, ""};


// The fields of the project file that an earlier layout read without a
// range: the codes of the dialogs' choices, and the measures the dialogs
// bound. Each range admits what its dialog writes and what older files and a
// new project hold there.
inline constexpr PlagePhysique TypePoutre{"a beam type (1 steel, 2 composite, 3 to 6 slim-floor)",
                                          1, 6, ""};
inline constexpr PlagePhysique TypeDalle{
    "a slab kind (0 solid, 1 plank, 2 deck, 3 haunch, 4 precast units)", 0, 4, ""};
inline constexpr PlagePhysique OrientationBac{"a deck orientation (0 parallel, 1 perpendicular)", 0,
                                              1, ""};
// Slab bars over a cantilever: a reinforcement ratio and the depth of the bars
// below the top of the slab (no deeper than the thickest slab).
inline constexpr PlagePhysique PourcentageArmatures{"a slab reinforcement ratio", 0, 100, "%"};
inline constexpr PlagePhysique PositionArmatures{"a slab bar depth", 0, 200, "cm"};
// The bearing width of a slim-floor beam and the overhang of a YLM bottom flange.
inline constexpr PlagePhysique LargeurAppui{"a bearing width or flange overhang", 0, 500, "cm"};
// Free shrinkage strain of EN 1992-1-1 3.1.4 (the materials dialog admits up
// to 700 x 1E-6) and the relative humidity of the surrounding air.
inline constexpr PlagePhysique RetraitBeton{"a free shrinkage strain", 0, 2000, "1E-6"};
inline constexpr PlagePhysique HumiditeRelative{"a relative humidity", 0, 100, "%"};
// The steps of a steel grade: fy no higher than the nominal value of its name
// ("S355": 355 N/mm2 at the thinnest step, less for thicker ones) and fu no
// lower than fy. The reader narrows these bounds to the grade and the step.
inline constexpr PlagePhysique FyPalier{"a step yield strength", 0, 2000, "N/mm2"};
inline constexpr PlagePhysique FuPalier{"a step tensile strength (at least its fy)", 0, 2000,
                                        "N/mm2"};
// A stud's ultimate strength, no lower than its yield strength.
inline constexpr PlagePhysique FuConnecteur{"a connector tensile strength (at least its fy)", 0,
                                            20000, "daN/cm2"};
// The bars at one position of an encasement chamber: two side by side and a
// third resting on them, as the section dialog offers.
inline constexpr PlagePhysique NombreBarresEnrobage{"an encasement bar count at one position", 0, 3,
                                                    ""};
// The connector layout of a length: zones no longer than the longest span, a
// spacing up to four deck pitches (the slab dialog sets it to the pitch of
// any deck it admits, however fine, and the data check bounds it for a
// composite beam), one to four rows, and as many connectors as the zone holds
// at its spacing, within the Integer the file holds.
inline constexpr PlagePhysique LongueurZone{"a connector zone length", 0, 4000, "cm"};
inline constexpr PlagePhysique EspacementConnecteurs{"a connector spacing", 0, 400, "cm"};
inline constexpr PlagePhysique RangeesConnecteurs{"a connector row count", 1, 4, ""};
inline constexpr PlagePhysique NombreConnecteurs{"a connector count of a zone", 0, 32767, ""};
inline constexpr PlagePhysique OrientationConnecteur{
    "a nailed connector orientation (0 along, 1 across the beam)", 0, 1, ""};
// Lateral restraints: a position as a fraction of its length, a kind of the
// restraint dialog.
inline constexpr PlagePhysique PositionMaintien{"a restraint position on its length", 0, 1, "L"};
inline constexpr PlagePhysique TypeMaintien{
    "a restraint kind (-1 bottom flange, 0 none, 1 top flange, 2 both flanges)", -1, 2, ""};
// A restraint that stands on a support (the first of the main span and of the
// right cantilever, the last of the left cantilever and of the main span):
// the restraint dialog keeps it there, holding both flanges; a support left
// free has no critical moment, and the data check refuses it.
inline constexpr PlagePhysique PositionMaintienAppui{"a restraint position on a support", 0, 1,
                                                     "L"};
inline constexpr PlagePhysique TypeMaintienAppui{"a restraint kind on a support (2 both flanges)",
                                                 2, 2, ""};
// Propping: the propping dialog's three choices and up to three props.
inline constexpr PlagePhysique TypeEtaiement{"a propping kind (0 none, 1 full, 2 props)", 0, 2, ""};
inline constexpr PlagePhysique NombreEtais{"a prop count", 0, 3, ""};
// Fire: the first number of a generic material's record (no source defines
// it: the shipped catalogue writes 0, older files hold up to some hundreds),
// the origin and exposure the fire dialog offers, and a convection
// coefficient of EN 1991-1-2 3.2 (25 to 50 W/m2K; 0 in older files).
inline constexpr PlagePhysique ParametreMateriau{"a protection material parameter", 0, 10000, ""};
inline constexpr PlagePhysique OrigineMateriau{
    "a protection origin (0 generic material, 1 commercial product)", 0, 1, ""};
inline constexpr PlagePhysique ConfigProtection{"an exposure (0 three faces, 1 four faces)", 0, 1,
                                                ""};
inline constexpr PlagePhysique CoefficientConvection{"a convection coefficient", 0, 100, "W/m2K"};

}  // namespace Plages

// The nominal yield strength in the name of a structural steel grade
// ("S355", "S355 J2": 355 N/mm2); nothing for a name that gives none.
std::optional<double> FyNominalNuance(const std::string& nuance);

// The width a deck's rib pitch must reach: its wider rib, 0 for none (cm).
double LargeurNervures(double b1, double b2);

// A rib pitch above 0 and no narrower than the ribs, within the 0.01 cm a
// written value is rounded to. Ribs wider than their pitch are no deck, and
// ribs a millionth of a centimetre apart would only make the elevation walk
// them for minutes.
bool EntraxeAdmis(double entraxe, double b1, double b2);

// The first value of a deck that a project file cannot hold, with the range
// it must lie in; nothing when the file holds every one. The range is in the
// program's units (cm, daN/m2, daN/cm2); `echelle` times it gives it in
// `unite`, the units deck makers give (mm, daN/m2, N/mm2).
struct ValeurBacRefusee {
    const char* symbole;  // "b1", "e", "fy"...
    double min;
    double max;
    double echelle;
    const char* unite;
};
std::optional<ValeurBacRefusee> ValeurBacNonEnregistrable(const BacAcier& bac);

}  // namespace zel
