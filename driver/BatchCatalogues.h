#pragma once
// The two catalogues that complete a record of the batch input: the section
// catalogue "SECTION.DBB" of the installation folder (dimensions of a rolled
// profile by series and name) and the stud catalogue "GOUJON.DB" of the
// catalogue folder (the tallest welded stud of a diameter that fits in the slab).
//
// "SECTION.DBB", binary, little-endian: a sequence of series blocks, each a
// 16-character series name, a Long n and n entries of 40 bytes (a 20-character
// profile name, then h, b, tw, tf, r as Singles in mm); a blank series name,
// or the end of the file, closes the sequence. In a profile name the first
// "*" (else the first "+") stands for a blank.
//
// "GOUJON.DB", text: a header line, then one stud a line: name, height (mm),
// diameter (mm), two numbers not used here, fy and fu (N/mm2).

#include "core/ConnectorCatalogues.h"
#include "core/Records.h"

#include <string>

namespace zel {

constexpr const char* NomCatalogueSections = "SECTION.DBB";

// What a lookup in a batch catalogue came to. The catalogues are read through
// the physical ranges of the catalogue readers of the dialogs, so that a
// record is never computed, nor saved, from a value no project file holds.
enum class IssueCatalogue {
    Trouve,     // the record is completed
    Absent,     // no such profile, or no stud that fits: the record is rejected
    Endommage,  // a value read lies outside its range: the record gets -2
    Illisible,  // the catalogue cannot be read: the batch stops
};

// Looks up section.Serie, then section.Nom within that series only (exact
// comparison after the marker and the trimming). Found: Hauteur, Largeur,
// EpaisseurAme, EpaisseurSemelle and RayonRaccord take the stored values in
// cm. Not found: the record is unchanged. A found entry with a value outside
// the ranges of the profile catalogue (a depth of 6000 mm) sets the five
// values to 0 and shows "[LireBDSections]:" with the catalogue, the profile
// and the range. A catalogue that is missing or cut inside a block shows
// "[LireBDSections]:" with the error text and the catalogue's path.
IssueCatalogue LireBDSections(const std::string& repInstallation, ProfilAcier& section);

// Sets connecteur.HauteurConnecteur to the tallest stud of the catalogue whose
// diameter is within 0.05 cm of DiametreConnecteur and whose height is at most
// the slab thickness e less the cover c plus 0.11 cm (all cm), and its fy
// and fu to those of that stud's line; the first of equal heights wins;
// height 0 when none fits (Absent). The other fields stay. The
// stud lines are read as the stud chooser of the connector dialog reads them
// (core/ConnectorCatalogues.h): a listed line that gives no stud (a field
// missing, a height of 600 mm, fy 0 or fu below fy) that this choice would take (its diameter
// matches, its height fits and is the tallest, a field that cannot be read
// matching anything) sets 0 and shows "[ChoisirGoujon]:" with the catalogue,
// the line and what was expected (Endommage); a damaged line of another stud
// is passed over. A catalogue that cannot be read sets 0 after
// "[ChoisirGoujon]:" with the error text and the catalogue's path (Illisible).
IssueCatalogue ChoisirGoujon(const std::string& repCatalogues, ConnecteurCisaillement& connecteur,
                             double e, double c);

}  // namespace zel
