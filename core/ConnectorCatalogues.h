#pragma once
// The two text catalogues of shear connectors, each a header line then one
// connector a line, fields separated by commas, numbers written with "."
// whatever the locale (core/TextCatalogue.h):
//
// "GOUJON.DB" (catalogue folder), welded headed studs, seven fields: name,
// total height h (mm), shank diameter d (mm), two numbers the program does
// not use, fy and fu (N/mm2).
// "HILTI.DB" (installation folder), nailed connectors, six fields: name
// (holding "HILTI"), total height h (mm), then the design resistance of one
// connector (kN) for a concrete density of 24 kN/m3 or more laid
// longitudinally, the same laid transversely, and for a density below 24
// longitudinally and transversely.
//
// A connector read from them is held as the program holds connectors: lengths
// in cm, strengths in daN/cm2, resistances in daN, each kept as a Single.

#include "core/Records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

constexpr const char* NomCatalogueGoujons = "GOUJON.DB";
constexpr const char* NomCatalogueHILTI = "HILTI.DB";

// The names of a catalogue's list in file order: the text before the first
// comma of every line after the header, untrimmed; a line without a comma, or
// whose name is shorter than two characters, is not listed. Raise as
// readTextFile (a missing or unreadable file).
std::vector<std::string> ListeGoujons(const std::string& chemin);
std::vector<std::string> ListeConnecteursHILTI(const std::string& chemin);

// A line of a catalogue's list: a name of at least two characters before its
// first comma. Other lines after the header are no entry and are skipped.
bool LigneConnecteurListee(std::string_view ligne);

// A stud's steel: a yield strength above 0, and a tensile strength no lower
// than it, as every steel has.
bool ResistancesGoujonAdmises(const ConnecteurCisaillement& goujon);

// The connector of one catalogue line (not the header), its name trimmed;
// nothing when the line does not hold exactly its seven (stud) or six (nailed
// connector) fields, when a field after the name is not wholly a number or
// lies outside its physical range, when a stud's strengths are no steel's
// (ResistancesGoujonAdmises), or when the name would make the project file
// take the connector for the other kind (a stud whose name holds "HILTI", a
// nailed connector whose name does not).
std::optional<ConnecteurCisaillement> GoujonDeLigne(std::string_view ligne);
std::optional<ConnecteurCisaillement> ConnecteurHILTIDeLigne(std::string_view ligne);

// The connector of the first listed line whose trimmed name equals the
// trimmed `nom`; nothing when no line bears the name or when that line is
// damaged. Raise as readTextFile.
std::optional<ConnecteurCisaillement> LireGoujon(const std::string& chemin, const std::string& nom);
std::optional<ConnecteurCisaillement> LireConnecteurHILTI(const std::string& chemin,
                                                          const std::string& nom);

}  // namespace zel
