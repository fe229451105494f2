#pragma once
// The batch input and output files exchanged with an outside tool: each record
// of "VDX_IN.TXT" describes a simply supported steel or composite beam on a
// steel deck with one line load of each kind; each record written to
// "VDX_OUT.TXT" gives its status, section values, connection, utilisation
// ratios, deflections and natural frequencies.
//
// Input record, in this order (L a text line, I an Integer, R a Single; each
// number alone on its line, except the lists 14 to 17, 23 to 26 and 27 to 33,
// each on one line with its items separated by commas, as the shipped
// example lays them out; the items of the numbers between two text lines are
// separated by commas or line ends, whatever lines hold them; see
// driver/SequentialInput.h): 1 L title; 2 I beam type (1 steel,
// 2 composite); 3 I encasement (1 none, 2 partial); 4 R span (m); 5 R available
// width on each side (m); 6 R effective width of both sides (m); 7 L steel
// grade; 8 L profile designation; 9 R slab thickness (cm); 10 L concrete class
// (a steel beam keeps that of a new project when the line names none);
// 11 I deck flag (not used); 12 L deck name; 13 I pre-punched deck (0 no);
// 14 to 17 R deck widths b1 and b2, rib pitch and deck height (mm); 18 I deck
// orientation (1 across the beam, 0 along); 19 L studs ("2 PHI 19/1 ONDE": two
// studs of 19 mm side by side in every rib); 20 R cover above the studs (mm);
// 21 I propping kind; 22 I closed-form buckling check (1 yes); 23 R permanent
// load G1, 24 R permanent line load G2, 25 R imposed line load Q, 26 R
// construction load (daN/m); 27 to 33 R gamma_G,sup, gamma_Q, gamma_M0,
// gamma_M1, gamma_C, gamma_V1, gamma_AP.

#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/RunState.h"
#include "core/TextFile.h"
#include "driver/BatchCatalogues.h"
#include "driver/SequentialInput.h"

#include <string>

namespace zel {

// The profile designation in the naming of the section catalogue: upper case,
// trimmed, the series letter after the size ("HEA300" gives "HE 300 A",
// "HEAA300" "HE 300 AA" after EN 10365), except the IPE A series ("IPEA 300"
// gives "IPE A 300"); every run of blanks or tabs reduced to one blank.
std::string NormaliserNomProfil(const std::string& texte);

// What reading a record came to. Every record is read to its end, so that
// the batch can go on after one it cannot design.
enum class IssueLectureVDX {
    Accepte,             // read whole and accepted: the record is checked and computed
    ValeurCatalogue,     // read whole, but a catalogue value it takes is damaged
                         // (the catalogue reader has said which): the record gets -2
    NonCalculable,       // read to its end, but no beam can be made of it (a line
                         // that does not hold its list of numbers, a code out of
                         // its list, a grade or a profile the catalogues do not hold,
                         // no stud that fits, a number beyond its Integer or Single,
                         // a whole number holding a fraction): the record gets -2
                         // and nothing of it is saved
    Illisible,           // the record's lines end with lone CRs, or no record is
                         // left to read (a read past the last one): the batch stops
    CatalogueIllisible,  // a catalogue cannot be read: the batch stops
};

struct LectureVDX {
    IssueLectureVDX issue = IssueLectureVDX::Accepte;
    // Why the record cannot be designed (NonCalculable), or why the file
    // cannot be read on (Illisible).
    std::string raison;
    // The title line as its bytes stand in the file, for the output record;
    // "" for a record without a title.
    std::string titreBrut{};
};

// Reads the next record into the project, which the caller has set to the
// defaults of a new project. The file is first cut into its records from
// the layout of its lines (driver/RecordBoundaries.h), and each record is
// read from its own lines only, so that its damage is told on one of them
// and never costs another record. The lines are read first, whatever they
// hold: a line that does not hold its list of numbers gives NonCalculable
// naming the line and the list, as do a record short of its lines (the last
// one, where the file ends, too), one with lines left after its last field
// and one without its title; a line holding a record's lines ended by lone
// CRs gives Illisible (the batch stops there), as does a read past the last
// record. Then the record is made a
// beam; of a record NonCalculable the project holds what could be made (a
// span, widths or studs the record did not make are none, not those of the
// project it was read into) and must not be saved. Only the encased
// composite beam has its own box; the catalogue readers show their own
// (driver/BatchCatalogues.h).
LectureVDX LireVDX(LectureSequentielle& entree, ProjectData& projet, RunState& etat,
                   std::string& titre);

// Appends the output record of the project and its results (the status -2
// when etat.ResultatsValides is not set) and commits it: the batch's writer
// saves in records (core/TextFile.h), each one kept on disk whole. A
// steel beam first sets EtaConnexion to 0. False after "[EcrireVDX]:" with the
// error text when the record cannot be formatted or the file not written.
bool EcrireVDX(TextWriter& sortie, const std::string& titre, const ProjectData& projet,
               const RunState& etat, Results& resultats);

}  // namespace zel
