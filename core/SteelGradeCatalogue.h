#pragma once
// The steel-grade catalogue "QJ_HRSTEELS.BDB" of the catalogue folder: one
// record per reduction curve, that is the yield strength fy and the tensile
// strength fu of one grade, in one quality, under one standard, as steps by
// nominal thickness up to a maximum thickness. The profile and grade chooser
// reads it into its grade tree and offers the curves that suit the profile.
//
// Layout (positions counted from 1; see core/CatalogueFields.h for the field
// types): the 7-character version at 1; the Long positions A of the curve
// table at 10 and B of the standards table at 14; the Integer widths W1 of
// the grade name at 30, W2 of the quality at 32 and W3 of the standard name
// at 34. At A an Integer N and a Long record length R, then record k
// (1 to N) at A + 6 + (k - 1) R: grade, quality and standard name (W1, W2, W3
// characters), then from Q an Integer not read, the availability code at
// Q + 2, the standard code at Q + 4, the maximum thickness (Single, mm) at
// Q + 6, the step count n at Q + 10 and n steps of three Singles from Q + 12:
// lower thickness bound (mm), fy, fu (N/mm2). At B an Integer m, m Integer
// standard codes, then m names, each an Integer length and its characters.

#include "core/BoundedArray.h"
#include "core/Records.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zel {

constexpr const char* NomCatalogueAciers = "QJ_HRSTEELS.BDB";

struct QualiteAcier {
    std::string Nom;                       // trimmed quality, "J0", "N/NL", ...
    int NombreCourbes = 0;
    BoundedArray<CourbeReduction> Courbes;  // 1 To NombreCourbes, in file order
};

struct NuanceAcier {
    std::string Nom;  // trimmed grade name, "S355", ...
    int NombreQualites = 0;
    BoundedArray<QualiteAcier> Qualites;  // 1 To NombreQualites, by first occurrence
};

// The grade tree of the chooser: grades by the first occurrence of their name
// in the file, qualities likewise within a grade, curves in file order.
struct BaseAciers {
    int NombreNuances = 0;
    BoundedArray<NuanceAcier> Nuances;  // 1 To NombreNuances
    // Caption of the version label: "v. " and the 7 characters of the file.
    std::string EtiquetteVersion;
};

// Reads repCatalogues + "QJ_HRSTEELS.BDB" into the tree, emptied first. Every
// failure (missing file, a read outside the file, a step count below 1, a
// width or a record length that cannot hold the record) beeps and shows
// "[InitialiseBaseAciers]:" with the error text; the curves inserted before
// it stay. A second curve of the same grade, quality and standard name shows
// "The reduction curve <name> already in the base!" (OK and Cancel, title
// "WQT (AddNormInQualite)") and is dropped, the first one staying.
void InitialiseBaseAciers(const std::string& repCatalogues, BaseAciers& base);

// Position, counted from 1, of the first element of the table (stored from
// index 0) equal to the code; 0 when none is.
int IndiceDeNorme(int IndStdSteel, const BoundedArray<int>& TableauCorrespondance);

// Whether the curve named (grade, quality, standard) may be offered for a
// profile of the given thickness (cm, the larger of flange and web) whose
// standard flags are iStandard (indexed like CodesNormes of the profile
// catalogue). profil becomes -1 when the profile is delivered under the
// curve's standard; resultat by mode: 0 the curve is available, 1 the profile
// flag, 2 and 3 either, any other True; False whatever the mode when the
// thickness is above EpaisseurMax x 1.00001 (0 for a curve not in the tree).
void NuanceDisponible(double epaisseur, const BoundedArray<int>& iStandard,
                      const BaseAciers& base, const BoundedArray<int>& CodesNormes,
                      const std::string& nuance, const std::string& qualite,
                      const std::string& norme, int mode, int& profil, int& resultat);

// The quality as EN 10025-2 names its sub-grades: J0 with a zero. Earlier
// versions wrote the letter O ("JR/JO/J2", "JR/JO/J2/K2"); read as J0, such a
// project and such a catalogue name one quality, as the standard writes it.
// Only a whole "JO" between slashes changes.
std::string QualiteNormalisee(std::string qualite);

// The first curve named (grade, quality, standard) in the tree, nullptr when none.
const CourbeReduction* chercherCourbe(const BaseAciers& base, const std::string& nuance,
                                      const std::string& qualite, const std::string& norme);

// What the catalogue writer lays out: lengths in mm, strengths in N/mm2, as
// the file stores them.
struct SteelCurveRecord {
    struct Step {
        float fromMm = 0;  // lower thickness bound, exclusive
        float fy = 0;
        float fu = 0;
    };
    std::string nuance, qualite, norme;
    int16_t disponibilite = 1;
    int16_t indiceNorme = 0;
    float epaisseurMaxMm = 0;
    std::vector<Step> steps;
};

struct SteelGradeCatalogueContents {
    std::string version;  // 7 characters at most
    int16_t gradeWidth = 8;
    int16_t qualityWidth = 16;
    int16_t standardWidth = 16;
    std::vector<std::pair<int16_t, std::string>> standards;  // code and name
    std::vector<SteelCurveRecord> curves;
};

// The bytes of the catalogue. Every record has the length of the longest
// one. A name longer than its width raises "Invalid procedure call or
// argument": a catalogue never holds a cut name.
std::vector<uint8_t> writeSteelGradeCatalogue(const SteelGradeCatalogueContents& contents);

}  // namespace zel
