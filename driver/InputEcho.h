#pragma once
// The input echo of the calculation note: every datum of the project restated
// in note markup before any result. The run calls the writers in this order,
// then ends the page with "\E":
//   NoteGeometrie, NoteDalle, NoteProfil, NoteMateriaux, NoteConnexion,
//   NoteMaintiens, NoteEtaiement, NoteChargements, NoteDonneesFeu,
//   NoteCoefficientsPartiels, NoteCombinaisons, NoteVibrations.
//
// Each writer appends lines (ended by CR LF) to the note it is given and
// changes nothing else; a writer prints only under its own condition (beam
// type, cantilever, plate, fire asked...) and otherwise writes nothing. A line
// may be built by consecutive writers: a piece written without line end is
// continued by the next piece. Numbers go through FormaterValeur with "." as
// decimal mark, after the writer has converted them from the internal daN and
// cm (m = cm / 100, mm = cm x 10, N/mm2 = daN/cm2 / 10, kN/m2 = daN/cm2 x 100,
// kN = daN / 100, kN/m = daN/cm); the unit texts are fixed.
//
// None of them traps errors: a run-time error (an index out of its bounds, a
// yield strength of 0 under a root) reaches the run's handler.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"

#include <ostream>

namespace zel {

// Title, beam type, lengths and widths.
void NoteGeometrie(std::ostream& note, const TextesNote& textes, const ProjectData& projet,
                   int modeExpert);
// The slab; nothing without a slab.
void NoteDalle(std::ostream& note, const TextesNote& textes, const ProjectData& projet);

// The steel section of beam types 1 and 2 with its plate and encasement bars;
// for the slim-floor types 3 to 6 it hands over to NoteProfilIntegre.
void NoteProfil(std::ostream& note, const TextesNote& textes, const ProjectData& projet,
                int modeExpert);
// The section of a slim-floor beam. The top-flange label of a YLM beam is the
// language file's text of the key SEMELLESUPERIEUREYLM.
void NoteProfilIntegre(std::ostream& note, const TextesNote& textes, const ProjectData& projet);

// Material values the run computes before the echo (daN/cm2); the simplified
// note of the batch mode passes zeros.
struct ValeursMateriaux {
    double fyPlat = 0;  // plate, by its thickness (plate present or types 3 to 6)
    double fck = 0;     // slab concrete (type 2)
    double Ecm = 0;     // slab concrete (type 2)
    double fckEnc = 0;  // encasement concrete (encased beam)
    double EcmEnc = 0;  // encasement concrete (encased beam)
};
// Steel of the section and of the plate, concretes and reinforcing steel.
void NoteMateriaux(std::ostream& note, const TextesNote& textes, const ProjectData& projet,
                   int modeExpert, const ValeursMateriaux& valeurs);

// Shear connectors and their zones (composite beams).
void NoteConnexion(std::ostream& note, const TextesNote& textes, const ProjectData& projet);
// Lateral restraints of the construction stage (types 1, 2 and 6).
void NoteMaintiens(std::ostream& note, const TextesNote& textes, const ProjectData& projet);
// Propping (composite beams).
void NoteEtaiement(std::ostream& note, const TextesNote& textes, const ProjectData& projet);

// Self-weights and loads of the construction and final stages.
void NoteChargements(std::ostream& note, const TextesNote& textes, const ProjectData& projet);
// The slab self-weight line: the weight of the slab that the self-weight
// case of `phase` applies (0 the construction stage, else the final stage);
// the infill of a slim-floor beam has a line of its own. Nothing without a
// slab or a slab weight.
void NotePoidsDalle(std::ostream& note, const TextesNote& textes, const ProjectData& projet,
                    int phase);

// Fire-resistance data; nothing when no fire check is asked.
void NoteDonneesFeu(std::ostream& note, const TextesNote& textes, const ProjectData& projet);
// The temperature curves of a generic protection material.
void NoteCourbesProtection(std::ostream& note, const ProjectData& projet);

// Partial safety factors in use.
void NoteCoefficientsPartiels(std::ostream& note, const TextesNote& textes,
                              const ProjectData& projet);
// The active load combinations (construction, ultimate, fire, serviceability)
// and, with a cantilever, the load arrangements.
void NoteCombinaisons(std::ostream& note, const TextesNote& textes, const ProjectData& projet);
// Heading of the floor-vibration data, when that check is asked.
void NoteVibrations(std::ostream& note, const TextesNote& textes, const ProjectData& projet);

}  // namespace zel
