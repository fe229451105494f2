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
// "GOUJON.DB", text: a header line, then per stud the items name, height (mm),
// diameter (mm) and four more that this reader skips.

#include "core/ConnectorCatalogues.h"
#include "core/Records.h"

#include <string>

namespace zel {

constexpr const char* NomCatalogueSections = "SECTION.DBB";

// Looks up section.Serie, then section.Nom within that series only (exact
// comparison after the marker and the trimming). Found: Hauteur, Largeur,
// EpaisseurAme, EpaisseurSemelle and RayonRaccord take the stored values in cm,
// and the result is true. Not found: the record is unchanged, false. A
// catalogue that is missing or cut inside a block beeps and shows
// "[LireBDSections]:" with the error text, and gives false.
bool LireBDSections(const std::string& repInstallation, ProfilAcier& section);

// Sets connecteur.HauteurConnecteur to the tallest stud of the catalogue whose
// diameter is within 0.05 cm of DiametreConnecteur and whose height is at most
// the slab thickness e less the cover c plus 0.11 cm (all cm); the first of
// equal heights wins; 0 when none fits. The other fields stay. A catalogue
// that is missing or cannot be read gives 0 too, after a box naming the file
// and the error, so that the record is refused rather than designed with the
// stud of an earlier one.
void ChoisirGoujon(const std::string& repCatalogues, ConnecteurCisaillement& connecteur,
                   double e, double c);

}  // namespace zel
