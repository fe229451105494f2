// Input echo of the materials: the steel of the section and of the plate, the
// slab and encasement concretes with their modular ratios, the reinforcing
// steel.
#include "driver/InputEcho.h"

#include "core/Helpers.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "driver/InputEchoLines.h"
#include "mechanics/Materials.h"

// message keys: LIMITEELASTIQUEIMPOSEE

namespace zel {

using echo::f;
using echo::ligne;

namespace {

constexpr const char* U = "\\t N/mm\\+2\\=";
constexpr double ModuleAcierNmm2 = 210000;     // N/mm2
constexpr double MasseVolumiqueAcier = 7850;  // kg/m3
constexpr double DensiteEnrobage = 25;        // kN/m3

// A strength held in daN/cm2, written in N/mm2.
std::string nmm2(double daNcm2) { return f(daNcm2 / 10, "0"); }

// epsilon = sqrt(235 / fy), fy in N/mm2 (EN 1993-1-1 Table 5.2). A yield
// strength of 0 raises "Division by zero".
void ligneEpsilon(std::ostream& note, double fyDaNcm2) {
    const double epsilon = checkedSqrt(checkedDivide(235, fyDaNcm2 / 10));
    ligne(note, "\\T35\\Pe\\p \\T38=\\D45" + f(epsilon, "0.000") + "\\t");
    ligne(note);
}

// fy and fu of the section at its web and flange thicknesses.
struct ResistancesProfil {
    double fyw, fyf, fuw, fuf;
    double fy() const { return ValeurMin(fyf, fyw); }
    double fu() const { return ValeurMin(fuf, fuw); }
};

ResistancesProfil resistancesProfil(const ProfilAcier& s, int modeExpert) {
    return {LimiteElastiqueNuance(s, s.EpaisseurAme, modeExpert),
            LimiteElastiqueNuance(s, s.EpaisseurSemelle, modeExpert),
            ResistanceUltimeNuance(s, s.EpaisseurAme, modeExpert),
            ResistanceUltimeNuance(s, s.EpaisseurSemelle, modeExpert)};
}

// One strength line: the part of the section, fy and, when asked, fu.
void ligneResistance(std::ostream& note, const std::string& partie, const char* indice,
                     double fy, double fu, bool avecFu) {
    note << "\\D30" << partie << "\\t\\T35f\\-y" << indice << "\\= \\T38=\\D45" << nmm2(fy) << U;
    if (avecFu)
        note << "\\T60f\\-u" << indice << "\\= \\T70=\\D80" << nmm2(fu) << U;
    ligne(note);
    ligne(note);
}

void noteAcierProfil(std::ostream& note, const TextesNote& t, const ProjectData& p,
                     int modeExpert, bool avecFu) {
    const ProfilAcier& s = p.Profil;
    if (modeExpert != 0 && s.ValeursImposees != 0) {
        ligne(note, "\\T05" + TexteMessage("LIMITEELASTIQUEIMPOSEE", ""));
    } else {
        ligne(note, "\\T05" + t[64] + " " + s.Nuance + " " + s.Qualite + " - " + t[65] + " " +
                        s.Norme);
        ligne(note);
        // The catalogue version, a field of 7 characters, shares the line of fy,f.
        if (!Trim(s.VersionCatalogue).empty()) {
            std::string version = s.VersionCatalogue.substr(0, 7);
            version.resize(7, ' ');
            note << "\\T05\\I\\+" << t[41] << " " << version << "\\=\\i";
        }
    }
    const ResistancesProfil r = resistancesProfil(s, modeExpert);
    ligneResistance(note, t[43], "f", r.fyf, r.fuf, avecFu);
    ligneResistance(note, t[42], "w", r.fyw, r.fuw, avecFu);
    ligneResistance(note, t[40], "", r.fy(), r.fu(), avecFu);
    ligneEpsilon(note, r.fy());
}

void ligneModule(std::ostream& note, const char* symbole, double valeur) {
    ligne(note, std::string("\\T35") + symbole + " \\T38=\\D45" + nmm2(valeur) + U);
    ligne(note);
}

// Long-term (creep, permanent loads) and short-term modular ratios
// (EN 1994-1-1 5.4.2.2).
void lignesEquivalence(std::ostream& note, const TextesNote& t, const ProjectData& p,
                       const char* materiau, double fck, double ecm, double densite) {
    const double longTerme = CoefficientEquivalence(p, materiau, 1, "G", fck, ecm, densite);
    ligne(note, t[71] + "\\T35C\\-eq\\= \\T38=\\D45" + f(longTerme, "0.00") + "\\t");
    ligne(note);
    const double courtTerme = CoefficientEquivalence(p, materiau, 0, "", fck, ecm, densite);
    ligne(note, t[72] + "\\T35C\\-eq\\= \\T38=\\D45" + f(courtTerme, "0.00") + "\\t");
    ligne(note);
}

void noteBetonDalle(std::ostream& note, const TextesNote& t, const ProjectData& p,
                    const ValeursMateriaux& v) {
    if (p.TypePoutre == 2) {
        ligne(note, "\\G" + t[67] + " " + TrimField(p.BetonDalle) + "\\g");
        ligne(note);
        ligneModule(note, "f\\-ck\\=", v.fck);
        ligneModule(note, "E\\-cm\\=", v.Ecm);
        lignesEquivalence(note, t, p, "DALLE", v.fck, v.Ecm, p.DensiteBeton);
        // The figure aligned with the other values; its power of ten
        // follows it as a unit does.
        ligne(note, t.TexteRetrait() + "\\T35\\Pe\\p \\T38=\\D45" + f(p.RetraitBeton, "0") +
                        "\\t.10\\+-6\\=");
        ligne(note);
    } else if (p.DallePresente != 0) {
        // The slab of a non-composite beam is a load only: no strength is used.
        ligne(note, "\\G" + t[67] + "\\g");
        ligne(note);
    } else {
        ligne(note);
        ligne(note);
    }
    if (p.DallePresente != 0) {
        ligne(note, t[68] + "\\T35\\Pr\\p =\\D45" + f(p.DensiteBeton, "0.00") + "\\t kN/m\\+3\\=");
        ligne(note);
    }
}

void noteBetonEnrobage(std::ostream& note, const TextesNote& t, const ProjectData& p,
                       const ValeursMateriaux& v) {
    ligne(note, "\\G" + t[69] + " " + TrimField(p.BetonEnrobage) + "\\g");
    ligne(note);
    ligneModule(note, "f\\-ck\\=", v.fckEnc);
    ligneModule(note, "E\\-cm\\=", v.EcmEnc);
    ligne(note, t[70] + "\\T35\\Pr\\p \\T38=\\D45" + f(DensiteEnrobage, "0.00") + "\\t kN/m\\+3\\=");
    ligne(note);
    lignesEquivalence(note, t, p, "ENROBAGE", v.fckEnc, v.EcmEnc, DensiteEnrobage);
}

}  // namespace

void NoteMateriaux(std::ostream& note, const TextesNote& t, const ProjectData& p, int modeExpert,
                   const ValeursMateriaux& v) {
    const PlatRenfort& plat = p.Renfort;
    // The fu column comes with a plate, whose welds and net sections need it.
    const bool avecFu = plat.RenfortPresent != 0 || echo::poutreIntegree(p.TypePoutre);

    ligne(note, "\\G\\L" + t[62] + "\\l\\g");
    ligne(note);
    ligne(note, "\\G" + t[63] + "\\g\\T35E \\T38=\\D45" + f(ModuleAcierNmm2, "0") + U);
    ligne(note, "\\T35\\Pr\\p \\T38=\\D45" + f(MasseVolumiqueAcier, "0") + "\\t kg/m\\+3\\=");
    ligne(note);
    noteAcierProfil(note, t, p, modeExpert, avecFu);

    // The YLM beam (type 6) has no plate.
    if (plat.RenfortPresent != 0 || (p.TypePoutre >= 3 && p.TypePoutre <= 5)) {
        const double fuPlat = ResistanceUltimeNorme(plat.NuanceRenfort, plat.EpaisseurRenfort);
        ligne(note, "\\D30" + t[66] + " " + TrimField(plat.NuanceRenfort) + "\\t\\T35f\\-y\\= \\T38=\\D45" +
                        nmm2(v.fyPlat) + U + "\\T60f\\-u\\= \\T70=\\D80" + nmm2(fuPlat) + U);
        ligne(note);
        ligneEpsilon(note, v.fyPlat);
    }

    noteBetonDalle(note, t, p, v);
    if (p.PoutreEnrobee != 0)
        noteBetonEnrobage(note, t, p, v);
    if (p.TypePoutre == 2 || p.PoutreEnrobee != 0) {
        ligne(note, "\\G" + t[73] + "\\g\\T35f\\-yk\\= \\T38=\\D45" + nmm2(p.FyArmatures) + U);
        ligne(note);
    }
    ligne(note);
}

}  // namespace zel
