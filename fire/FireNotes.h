#pragma once
// The fire part of the calculation note: the results block of one fire check
// of a steel or composite beam and of a partially encased beam, the fire
// summary that closes the fire part, and the results block of one fire
// combination of a slim-floor beam. The writers compute nothing of the
// design: they choose texts of "#CALCULFEU" by position and format numbers
// (FormaterValeur: "." as decimal mark) from the values they are given.

#include "core/ProjectData.h"
#include "core/Records.h"
#include "fire/FireState.h"
#include "fire/FireTexts.h"
#include "fire/ProduitsProtection.h"

#include <ostream>
#include <string>

namespace zel {

// The two words of the fire note that are keyed texts of the language file:
// the head of the time column of a steel beam's temperature table, and the
// unit of a duration below 2 minutes.
struct MotsNoteFeu {
    std::string Temps;                 // "NOTEFEUTEMPS"
    std::string Minute;                // "NOTEFEUMINUTE"
    std::string ProduitHorsCatalogue;  // "PRODUITHORSCATALOGUE", "$" the product's name
    std::string Soudure = {};          // "NOTEFEUSOUDURE": the plate welds of a slim-floor beam
    std::string Critere = {};          // "NOTEFEUCRITERE", "$" the check that fails
};
MotsNoteFeu LireMotsNoteFeu();

// What the fire results block reads of the project. A steel beam may carry
// no slab: the slab type then keeps whatever a new project set.
struct PoutreNoteFeu {
    int TypePoutre = 1;
    int TypeDalle = 0;
    int OrientationBac = 0;
    int MaintienContinu = 0;
    int DallePresente = -1;
    const ParametresFeu& feu;
};
PoutreNoteFeu PoutreNoteFeuProjet(const ProjectData& projet, const ParametresFeu& feu);

// The results of one fire check of a steel or composite beam, as the
// designs pass them; moments in N.m, forces in N, abscissae in cm.
struct ResultatsFeu {
    // The largest sagging and hogging design moments in fire: a resistance of
    // a sign is printed only where a moment of that sign acts.
    double MEdPlus = 0, MEdMoins = 0;
    double GammaM = 0, xM = 0, MRdPlus = 0, MRdMoins = 0;
    double GammaV = 0, xV = 0, VRd = 0;
    double GammaMV = 0, xMV = 0, MVRdPlus = 0, MVRdMoins = 0;
    double MbRd = 0, GammaLT = 0;
    double ksh = 0, Massivite = 0;
    int Echec = 0;                // -1: the check found no result
    double EpaisseurTrouvee = 0;  // mm, method 0
    double Duree = 0;             // min
    // 1 to 4: the class of the governing point, printing k_y or k_p0.2; 0 none.
    int ClasseSection = 0;
};

void NoteResultatsFeu(std::ostream& note, const TextesFeu& t, const MotsNoteFeu& mots,
                      const PoutreNoteFeu& poutre, const EtatFeu& etat,
                      const ProduitsProtection& produits, const ResultatsFeu& r);

// One fire check of a partially encased beam: ratios and abscissae (cm), the
// verdict (-1 met), design moments (daN.cm) and shear (daN), resistances
// (N.m, N).
void NoteResultatsFeuEnrobee(std::ostream& note, const TextesFeu& t, const std::string& dureeExigee,
                             double GammaM, double xM, double GammaV, double xV, int Verdict,
                             double MdPlus, double MdMoins, double Vd, double MRdPlus,
                             double MRdMoins, double VRd);

// The largest ratio of each check with the thickness and the duration it holds for.
struct SyntheseFeu {
    double GammaM = 0, EpaisseurM = 0, DureeM = 0;
    double GammaV = 0, EpaisseurV = 0, DureeV = 0;
    double GammaMV = 0, EpaisseurMV = 0, DureeMV = 0;
    double GammaLT = 0, EpaisseurLT = 0, DureeLT = 0;
};
struct PoutreSyntheseFeu {
    int TypePoutre = 1;
    bool Enrobee = false;
    const ParametresFeu& feu;
};
void NoteSyntheseFeu(std::ostream& note, const TextesFeu& t, const PoutreSyntheseFeu& poutre,
                     const SyntheseFeu& s);

// The heading of the fire part of the note: a new page, then the title centred,
// the same for every kind of beam.
void NoteTitreFeu(std::ostream& note, const TextesFeu& t);

// The temperatures of the last time step of a slim-floor beam's thermal run
// that the weld and the results block read (filled by the thermal run).
struct EtatThermiqueFeu {
    BoundedArray<double> TemperaturesSection{1, 6};  // degC, section points 1 to 6
    double TemperatureSoudure = 0;                   // degC
    double TemperatureArmatures = 0;                 // degC
    int ArmaturesIncendie = 0;                       // -1: the beam has fire bars
};

// The checks of a slim-floor beam in fire, to name the one that fails.
enum class CritereFeu { Aucun, Flexion, Cisaillement, FlexionCisaillement, Soudure };

// The plate welds at a time step, when they were checked: the force per
// metre one weld carries and its resistance at the throat kept (N/m), and
// their ratio.
struct SoudureFeuVerifiee {
    bool Verifiee = false;
    double Demande = 0, Resistance = 0, Ratio = 0;
};

// The check that fails at the step that decides the block: the step of the
// block itself when it fails at the required duration, the first failing
// step above the duration found otherwise.
struct EchecFeu {
    CritereFeu Critere = CritereFeu::Aucun;
    double Ratio = 0;
    double Minutes = 0;
};

// One fire combination of a slim-floor beam: ratios and abscissae (cm), the
// verdict, design moments (daN.cm), resistances (N.m, N), the weld throat
// (cm), the duration (min), and the kind of block (0 at the required
// duration, 1 duration found by the search, 2 duration estimated).
struct ResultatsFeuIntegree {
    double GammaM = 0, xM = 0, GammaV = 0, xV = 0, GammaMV = 0, xMV = 0;
    int Verdict = 0;
    double MPlus = 0, MMoins = 0, V = 0;
    double MRdPlus = 0, MRdMoins = 0, VRd = 0;
    double Gorge = 0, Duree = 0, MVRd = 0;
    int Genre = 0;
    SoudureFeuVerifiee Soudure;
    EchecFeu Echec;
};
void EcrireResultatsFeu(std::ostream& note, const TextesFeu& t, const MotsNoteFeu& mots,
                        int typePoutre, const ParametresFeu& feu, const EtatThermiqueFeu& thermique,
                        const ResultatsFeuIntegree& r);

// The mark of a utilisation ratio in fire: exceeded above 1.0001 as a Single.
bool RatioFeuDepasse(double ratio);

}  // namespace zel
