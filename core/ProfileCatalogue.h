#pragma once
// The profile catalogue "QJ_HRPROFILES.BDB" of the catalogue folder: rolled
// profiles in series ("IPE", "HE"), each with its dimensions, its values for
// a list of delivery conditions, the standards it is delivered under and
// whether it is offered at all. The profile and grade chooser reads the
// lists when it opens and one profile's dimensions when it is picked.
//
// Layout (positions counted from 1; field types in core/CatalogueFields.h):
// the 7-character version at 1, an Integer at 8 (not used), the Long
// positions S of the series table at 30, D of the delivery conditions at 34,
// N of the standards at 38 and X of the applications at 42, the Integer
// widths Ls of a series name at 60, Lp of a profile name at 62 and La of an
// application name at 64.
//   At S: an Integer Ns, then Ns entries of Ls + 4 bytes: name, Long position
//   P of the series' profile table.
//   At P: an Integer count and a Long record length R, then record j (0 to
//   count - 1) at r = P + 6 + j R: name (Lp), then from Q = r + Lp the
//   Singles h, b, tf, tw, r (mm), 14 Singles not read, NC Integer values of
//   the delivery conditions at Q + 76, NS Integer standard flags after them
//   and the first application flag after those (1 = offered).
//   At D: NC, the number NK of texts per condition (at most 10), NK column
//   codes of 2 characters from D + 4, and from D + 24 the NC Long positions
//   of the conditions' text blocks; a block holds NK texts, each an Integer
//   length and its characters.
//   At N: NS, NS Integer standard codes, then NS names (Integer length and
//   characters). At X: a count and that many names of La characters.

#include "core/BoundedArray.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zel {

constexpr const char* NomCatalogueProfils = "QJ_HRPROFILES.BDB";

struct ProfilCatalogue {
    std::string Nom;                                  // trimmed
    BoundedArray<int> ValeursLivraison;               // 0 To NC - 1
    BoundedArray<int> DisponibiliteNormes;            // 0 To NS - 1
    BoundedArray<int> DisponibiliteApplications{0, 0};  // (0) = 1: the profile is offered
};

struct SerieProfils {
    std::string Nom;  // trimmed
    int NombreProfils = 0;
    BoundedArray<ProfilCatalogue> Profils;  // 0 To NombreProfils - 1
};

struct CatalogueProfils {
    std::string VersionCatalogueProfils;  // the 7 characters, untrimmed
    int64_t S = 0, D = 0, N = 0, X = 0;   // positions of the tables
    int Ls = 0, Lp = 0, La = 0;           // widths of the names
    int NombreConditions = 0;             // NC
    int NombreColonnes = 0;               // NK
    BoundedArray<std::string>
        TextesLivraison;                  // 0 To NK x NC - 1: condition k, column j at k NK + j
    int NombreNormes = 0;                 // NS
    BoundedArray<int> CodesNormes;        // 0 To NS - 1, in file order
    int NombreSeries = 0;                 // Ns
    BoundedArray<SerieProfils> Series;    // 1 To Ns
    // What the chooser shows: the caption of its version label ("v. " and
    // the version) and the items of its series list, in file order.
    std::string EtiquetteVersion;
    std::vector<std::string> ListeSeries;
};

// Reads repCatalogues + "QJ_HRPROFILES.BDB" into the catalogue, emptied
// first. Every failure (missing file, a read outside the file, a count below
// 1 that sizes a list: series, profiles of a series, NC, NS, NK, or Ls; more
// than 10 texts per condition; a record length that cannot hold its record)
// beeps and shows "[InitialiseNewCatalogue]:" with the error text; what was
// read before it stays.
void InitialiseNewCatalogue(const std::string& repCatalogues, CatalogueProfils& catalogue);

// Reads the profile named Profile of the series named Gamme (trimmed names,
// compared exactly; the first series of that name): lOk -1 when found, with
// ht, bf, tf, tw, rc in cm and the profile's delivery values (0 To NC - 1)
// and standard flags (0 To NS - 1). Not found: lOk 0 and no message (a
// missing profile leaves the outputs untouched). A failure shows
// "[RecupereProfileNewBase]:" with the error text, lOk 0.
void RecupereProfileNewBase(const std::string& repCatalogues, const std::string& Gamme,
                            const std::string& Profile, int& lOk, double& ht, double& bf,
                            double& tf, double& tw, double& rc, BoundedArray<int>& iDelivery,
                            BoundedArray<int>& iStandard);

// What the catalogue writer lays out: lengths in mm as the file stores them.
struct ProfileRecord {
    std::string nom;
    float h = 0, b = 0, tf = 0, tw = 0, r = 0;
    std::vector<int16_t> livraison;     // one value per delivery condition
    std::vector<int16_t> normes;        // one flag per standard
    std::vector<int16_t> applications;  // one flag per application
};

struct ProfileSeriesContents {
    std::string nom;
    std::vector<ProfileRecord> profils;
};

struct ProfileCatalogueContents {
    std::string version;  // 7 characters at most
    int16_t seriesWidth = 16;
    int16_t profileWidth = 20;
    int16_t applicationWidth = 20;
    std::vector<std::string> columnCodes;             // NK codes of 2 characters, NK <= 10
    std::vector<std::vector<std::string>> conditions;  // NC blocks of NK texts
    std::vector<std::pair<int16_t, std::string>> standards;  // code and name
    std::vector<std::string> applications;
    std::vector<ProfileSeriesContents> series;
};

// The bytes of the catalogue. Contents that do not fit the layout (a name
// longer than its width, a block or a record whose list lengths differ from
// the tables, more than 10 columns) raise "Invalid procedure call or argument".
std::vector<uint8_t> writeProfileCatalogue(const ProfileCatalogueContents& contents);

}  // namespace zel
