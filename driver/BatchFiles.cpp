#include "driver/BatchFiles.h"

#include "core/ErrorBox.h"
#include "core/Flag.h"
#include "core/Helpers.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/SettingsUpdates.h"
#include "core/Text.h"
#include "core/Tokenizer.h"
#include "core/Units.h"
#include "driver/BatchCatalogues.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/SelfWeights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

// message keys: LOTNONENTIER LOTLIGNEENTROP LOTENREGISTREMENTCOURT LOTFICHIERCOURT LOTSANSTITRE
// message keys: LOTLIGNESCR

namespace zel {

namespace {

bool contient(const std::string& s, const char* quoi) { return s.find(quoi) != std::string::npos; }

// InStr: the position from 1 of the first occurrence, 0 when absent.
size_t position(const std::string& s, const char* quoi) {
    const size_t at = s.find(quoi);
    return at == std::string::npos ? 0 : at + 1;
}

// Every run of blanks (blanks, tabs, no-break spaces) as one blank: a tab
// or a no-break space between the series and the size separates them as a
// blank does.
std::string blancsSimples(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size();) {
        const size_t blanc = fieldBlankAt(s, i);
        const char b = blanc > 0 ? ' ' : s[i];
        i += std::max<size_t>(blanc, 1);
        if (b != ' ' || r.empty() || r.back() != ' ')
            r += b;
    }
    return r;
}

// The series letter of an HE or HL designation, searched in the whole text:
// AA, A, B or M; "" for none.
std::string lettreSerie(const std::string& s, const std::string& reste) {
    if (contient(s, "A"))
        return contient(reste, "AA") ? "AA" : "A";
    if (contient(s, "B"))
        return "B";
    if (contient(s, "M"))
        return "M";
    return "";
}

std::string nomNormalise(const std::string& s) {
    if (contient(s, "IPEA")) {
        const std::string reste = TrimField(s.substr(s.find("IPE") + 3));
        return "IPE A " + TrimField(replaceFirst(reste, "A", ""));
    }
    if (!contient(s, "HL") && !contient(s, "HE"))
        return s;
    const std::string prefixe = contient(s, "HE") ? "HE" : "HL";
    const std::string reste = TrimField(s.substr(s.find(prefixe) + 2));
    const std::string lettre = lettreSerie(s, reste);
    if (lettre.empty())
        return s;
    return prefixe + " " + TrimField(replaceFirst(reste, lettre, "")) + " " + lettre;
}

// A value of the project in a message, with the digits of its Single.
std::string chiffre(double x) { return plainText(static_cast<float>(x)); }

// A record no beam can be made of, and why.
class NonCalculable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Nombre = LectureSequentielle::NombreLu;

// The fields of a record as read (driver/BatchFiles.h lists them): the lines
// as text, the items as the numbers they write, before any narrowing.
struct ChampsVDX {
    Nombre typePoutre, enrobage, portee, largeurDisponible, largeurParticipante;
    std::string nuance, profil;
    Nombre dalle;
    std::string beton;
    Nombre drapeauBac;
    std::string nomBac;
    Nombre prePerce, b1, b2, entraxe, hauteurBac, orientation;
    std::string goujons;
    Nombre couverture, etaiement, deversement;
    Nombre G1, G2, Q, construction;
    std::array<Nombre, 7> gammas{};
    // Why a line does not hold its list, naming it; "" when every one does.
    std::string refus;
};

// The partial factors of fields 27 to 33, in their order.
constexpr double CoefficientsPartiels::*ChampsGammas[7] = {
    &CoefficientsPartiels::GammaGSup, &CoefficientsPartiels::GammaQ,
    &CoefficientsPartiels::GammaM0,   &CoefficientsPartiels::GammaM1,
    &CoefficientsPartiels::GammaC,    &CoefficientsPartiels::GammaV1,
    &CoefficientsPartiels::GammaAP};

// The name of a list of the record in a refusal.
constexpr const char* ListeDimensionsBac = "Deck b1, b2, rib pitch, deck height";
constexpr const char* ListeCharges = "Loads G1, G2, Q, construction load";
constexpr const char* ListeCoefficients =
    "Partial factors gamma G,sup, gamma Q, gamma M0, gamma M1, gamma c, gamma v1, gamma ap";

// The layout that cuts the file into records (driver/RecordBoundaries.h):
// after the title, the runs of lists of numbers between the text lines
// (fields 2 to 6, 9, 11, 13 to 18, 20 to 33) and the text lines ({}) of the
// grade, the profile, the concrete class, the deck name and the studs.
const std::vector<ElementEnregistrement> FormeVDX{
    {1, 1, 1, 1, 1}, {}, {}, {1}, {}, {1}, {}, {1, 4, 1}, {}, {1, 1, 1, 4, 7}};

// Reads the lines of a record after its title. The numbers between two text
// lines form a run, its items separated by commas or line ends whatever
// lines hold them: a run that holds exactly its count up to a line end is
// taken so (see LectureSequentielle::suite), laid out as the shipped example
// is (each list on its own line) or otherwise (several lists to a line, a
// list over lines, one item a line). A run that does not is read line by
// line as the example lays it out, to name the first line that does not
// hold its list: `refus` says which. The reading keeps to the record's own
// lines: one short of them, the file ending inside it too, or with lines
// left after them, is refused naming its line.
class LecteurChamps {
public:
    struct Liste {
        std::vector<Nombre*> champs;
        const char* nom;
    };

    explicit LecteurChamps(LectureSequentielle& in) : in_(in) {}

    void nombres(const std::vector<Liste>& listes) {
        std::vector<size_t> tailles;
        std::vector<Nombre*> champs;
        for (const Liste& liste : listes) {
            tailles.push_back(liste.champs.size());
            champs.insert(champs.end(), liste.champs.begin(), liste.champs.end());
        }
        if (const auto suite = in_.suite(tailles)) {
            for (size_t i = 0; i < champs.size(); ++i)
                *champs[i] = (*suite)[i];
            return;
        }
        for (const Liste& liste : listes) {
            if (!encore())
                continue;
            LectureSequentielle::ListeLue lu = in_.liste(liste.champs.size(), liste.nom);
            if (!lu.refus.empty()) {
                if (refus.empty())
                    refus = lu.refus;
                continue;
            }
            for (size_t i = 0; i < liste.champs.size(); ++i)
                *liste.champs[i] = lu.nombres[i];
        }
    }
    std::string ligne() { return encore() ? in_.ligne() : std::string(); }

    // After the last field: a record short of its lines, when no line of it
    // was refused before, names its last line, saying whether the file ends
    // there; lines left after it refuse it naming the first one too many.
    void terminer() {
        if (!refus.empty())
            return;
        if (court_)
            refus = TexteMessage(in_.resteVide() ? "LOTFICHIERCOURT" : "LOTENREGISTREMENTCOURT",
                                 std::to_string(in_.position()));
        else if (const std::optional<size_t> enTrop = in_.ligneEnTrop())
            refus = TexteMessage("LOTLIGNEENTROP", std::to_string(*enTrop + 1));
    }

    std::string refus;

private:
    // False at the end of the record's lines, which leaves it short, whether
    // the next record or the end of the file follows: the last record is
    // judged as any other.
    bool encore() {
        if (in_.finDeFichier())
            court_ = true;
        return !court_;
    }

    LectureSequentielle& in_;
    bool court_ = false;
};

// The record's lines after its title, as the example lays them out: fields 2
// to 6 a line each, 7 and 8 text lines, 9, 10 text, 11, 12 text, 13, the
// deck's four dimensions 14 to 17 on one line, 18, 19 text, 20, 21, 22, the
// four loads 23 to 26 on one line, the seven partial factors 27 to 33 on one
// line.
ChampsVDX lireChamps(LectureSequentielle& in) {
    ChampsVDX c;
    LecteurChamps l(in);
    l.nombres({{{&c.typePoutre}, "Beam type"},
               {{&c.enrobage}, "Encasement"},
               {{&c.portee}, "Span"},
               {{&c.largeurDisponible}, "Available width"},
               {{&c.largeurParticipante}, "Effective width"}});
    c.nuance = l.ligne();
    c.profil = l.ligne();
    l.nombres({{{&c.dalle}, "Slab thickness"}});
    c.beton = l.ligne();
    l.nombres({{{&c.drapeauBac}, "Deck flag"}});
    c.nomBac = l.ligne();
    l.nombres({{{&c.prePerce}, "Pre-punched deck"},
               {{&c.b1, &c.b2, &c.entraxe, &c.hauteurBac}, ListeDimensionsBac},
               {{&c.orientation}, "Deck orientation"}});
    c.goujons = l.ligne();
    std::array<Nombre, 7>& g = c.gammas;
    l.nombres({{{&c.couverture}, "Cover"},
               {{&c.etaiement}, "Propping kind"},
               {{&c.deversement}, "Buckling check"},
               {{&c.G1, &c.G2, &c.Q, &c.construction}, ListeCharges},
               {{&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6]}, ListeCoefficients}});
    l.terminer();
    c.refus = l.refus;
    return c;
}

// "Span 1E+400: a number within 3.4E+38 was expected".
NonCalculable horsSimple(const std::string& champ, const std::string& texte) {
    return NonCalculable(champ + " " + texte + ": a number within 3.4E+38 was expected");
}

// A value as the Single the project holds; beyond it, the record is refused
// naming the field.
double simple(double x, const char* champ) {
    if (!(std::fabs(x) <= std::numeric_limits<float>::max()))
        throw horsSimple(champ, plainText(x));
    return toSingle(x);
}

// A field as read, quoted as written when it is refused.
double simple(const Nombre& x, const std::string& champ) {
    if (!(std::fabs(x.valeur) <= std::numeric_limits<float>::max()))
        throw horsSimple(champ, TrimField(x.texte));
    return toSingle(x.valeur);
}

// The name of partial factor i of fields 27 to 33 ("Partial factor gamma M0").
std::string nomGamma(size_t i) {
    return "Partial factor " + std::string(NomsCoefficients[IndexCoefficient(ChampsGammas[i])]);
}

// Every number of the record within a Single, whether or not its beam uses
// it: a field beyond (1E+400 as well as 3.5E+38) is a damaged record,
// refused naming the first such field.
void verifierNombres(const ChampsVDX& c) {
    const std::pair<const Nombre*, const char*> champs[] = {
        {&c.typePoutre, "Beam type"}, {&c.enrobage, "Encasement"}, {&c.portee, "Span"},
        {&c.largeurDisponible, "Available width"}, {&c.largeurParticipante, "Effective width"},
        {&c.dalle, "Slab thickness"}, {&c.drapeauBac, "Deck flag"},
        {&c.prePerce, "Pre-punched deck"}, {&c.b1, "Deck b1"}, {&c.b2, "Deck b2"},
        {&c.entraxe, "Rib pitch"}, {&c.hauteurBac, "Deck height"},
        {&c.orientation, "Deck orientation"}, {&c.couverture, "Cover"},
        {&c.etaiement, "Propping kind"}, {&c.deversement, "Buckling check"}, {&c.G1, "G1"},
        {&c.G2, "G2"}, {&c.Q, "Q"}, {&c.construction, "Construction load"}};
    for (const auto& [v, nom] : champs)
        simple(*v, nom);
    for (size_t i = 0; i < c.gammas.size(); ++i)
        simple(c.gammas[i], nomGamma(i));
}

// Every text field of the record without a control character, as a line of
// the project file holds it: a deck name with an escape in it was designed
// and saved as a project that would not open again. Refused naming the first
// such field. The title goes to the output record alone.
void verifierTextes(const ChampsVDX& c) {
    const std::pair<const std::string*, const char*> champs[] = {
        {&c.nuance, "Steel grade"}, {&c.profil, "Profile"}, {&c.beton, "Concrete class"},
        {&c.nomBac, "Deck name"},   {&c.goujons, "Studs"}};
    for (const auto& [texte, nom] : champs)
        if (holdsControlCharacter(*texte))
            throw NonCalculable(std::string(nom) + " \"" + controlCharactersShown(TrimField(*texte)) +
                                "\": a text without control characters was expected");
}

// A value of the record kept as the Single the project holds.
double simple(double x) { return toSingle(x); }

// A value as the Integer the project holds: a whole number, within the
// Integer's range. A count or a code holding 2.5 is a damaged record, not
// one to round.
int entier(double x, const char* champ) {
    if (std::isfinite(x) && x != std::floor(x))
        throw NonCalculable(TexteMessageDetails("LOTNONENTIER", {champ, plainText(x)}));
    const double arrondi = roundHalfEven(simple(x, champ));
    if (arrondi < -32768 || arrondi > 32767)
        throw NonCalculable(std::string(champ) + " " + plainText(x) +
                            ": an Integer from -32768 to 32767 was expected");
    return static_cast<int>(arrondi);
}
int entier(const Nombre& x, const char* champ) {
    if (std::isfinite(x.valeur) && x.valeur != std::floor(x.valeur))
        throw NonCalculable(TexteMessageDetails("LOTNONENTIER", {champ, TrimField(x.texte)}));
    return entier(simple(x, champ), champ);
}

// Fields 2 and 3.
void typePoutre(const ChampsVDX& c, ProjectData& p) {
    const int type = entier(c.typePoutre, "Beam type");
    if (type != 1 && type != 2)
        throw NonCalculable("Beam type " + std::to_string(type) +
                            ": 1 (steel) or 2 (composite) was expected");
    p.TypePoutre = type;
    const int enrobage = entier(c.enrobage, "Encasement");
    if (enrobage != 1 && enrobage != 2)
        throw NonCalculable("Encasement " + std::to_string(enrobage) +
                            ": 1 (none) or 2 (partially encased) was expected");
    p.PoutreEnrobee = toFlag(enrobage == 2 && p.TypePoutre == 2);
    if (p.PoutreEnrobee) {
        // In the language of the run, the box as the reason of the record.
        Message("", 0, "POUTREENROBEEHORSDOMAINE");
        throw NonCalculable(TexteMessage("POUTREENROBEEHORSDOMAINE", ""));
    }
}

// Fields 4 to 6: one simply supported span.
void geometrie(const ChampsVDX& c, ProjectData& p) {
    p.NombreTravees = 1;
    p.Portees[0] = 0;
    p.Portees[1] = simple(100 * simple(c.portee, "Span"), "Span");
    p.Portees[2] = 0;
    p.AbscisseCoupe = p.Portees[1] / 2 + p.Portees[0];
    p.PoutreDeRive = FlagFalse;
    const double disponible = simple(100 * simple(c.largeurDisponible, "Available width"),
                                     "Available width");
    p.LargeursDisponibles[0] = p.LargeursDisponibles[1] = disponible;
    const double participante = simple(100 * simple(c.largeurParticipante, "Effective width"),
                                       "Effective width");
    p.LargeursParticipantes[0] = p.LargeursParticipantes[1] =
        simple(ValeurMin(ValeurMin(participante / 2, disponible / 2), disponible / 2));
}

// Fields 7 and 8. The grade takes the thickness steps of EN 1993-1-1 Table 3.1
// that older project files get, so that fy and fu follow the grade read.
IssueCatalogue profil(const ChampsVDX& c, ProjectData& p, const RunState& etat) {
    ProfilAcier& s = p.Profil;
    s.Nuance = TrimField(c.nuance);
    ConvertirNuanceAcier(s);
    if (s.Courbe.Paliers[1].fy <= 0)
        throw NonCalculable("Steel grade \"" + s.Nuance +
                            "\" not known: S235, S275, S355 or S460 was expected");
    const std::string nom = NormaliserNomProfil(UCase(c.profil));
    const size_t blanc = position(nom, " ");
    if (blanc == 0)
        throw NonCalculable("Profile \"" + TrimField(c.profil) +
                            "\": a series and a size separated by a blank were expected");
    s.Serie = TrimField(nom.substr(0, blanc - 1));
    s.Nom = nom;
    const IssueCatalogue issue = LireBDSections(etat.RepInstallation, s);
    s.LargeurSemelleSuperieure = s.Largeur;
    if (issue == IssueCatalogue::Absent)
        throw NonCalculable("Profile " + nom + " not found in " + etat.RepInstallation +
                            NomCatalogueSections);
    return issue;
}

// Field 10. A steel beam takes no strength from the concrete of its slab:
// a line that names no class ("-", "none", "0", "C25", an empty line)
// leaves it the class of a new project, as a steel beam of the program
// keeps it (held as written, such a text made a project that would not open
// again). A composite beam's class is taken as written, for the data check
// to name what is wrong with it.
std::string classeBeton(const ChampsVDX& c, const ProjectData& p) {
    if (p.TypePoutre == 2 || ClasseBetonBienFormee(c.beton))
        return TrimField(c.beton);
    return p.BetonDalle;
}

// Fields 9 to 18: the slab, always on a steel deck.
void dalle(const ChampsVDX& c, ProjectData& p) {
    p.EpaisseurDalle = simple(c.dalle, "Slab thickness");
    p.BetonDalle = classeBeton(c, p);
    entier(c.drapeauBac, "Deck flag");
    BacAcier& bac = p.Bac;
    bac.Nom = TrimField(c.nomBac);
    bac.PrePerce = toFlag(entier(c.prePerce, "Pre-punched deck") != 0);
    bac.LargeurB1 = simple(simple(c.b1, "Deck b1") / 10);
    bac.LargeurB2 = simple(simple(c.b2, "Deck b2") / 10);
    bac.Entraxe = simple(simple(c.entraxe, "Rib pitch") / 10);
    bac.Hauteur = simple(simple(c.hauteurBac, "Deck height") / 10);
    p.OrientationBac = entier(c.orientation, "Deck orientation");
}

// A number of the stud description: the whole text of its part, blanks at
// either end aside, as a Single; none for a part that is not one number
// alone ("1,5", "19x" or "1 9", which Val read as 1, 19 and 19: a spacing
// of one rib where the record gives one and a half, half as many studs
// again as it describes). One beyond a Single refuses the record naming it.
std::optional<double> nombreGoujons(const std::string& morceau, const char* champ) {
    const std::optional<double> n = readWholeNumber(morceau);
    if (!n)
        return std::nullopt;
    if (!(std::fabs(*n) <= std::numeric_limits<float>::max()))
        throw horsSimple(champ, TrimField(morceau));
    return simple(*n);
}

// The stud diameter of the stud text, cm: a number above 0 mm, which "nan"
// or letters before the "/" are not.
double diametreGoujon(const std::string& goujons, const std::string& texte) {
    const std::optional<double> mm = nombreGoujons(texte, "Stud diameter");
    if (!mm || !(*mm > 0))
        throw NonCalculable("Studs \"" + TrimField(goujons) +
                            "\": a stud diameter above 0 mm was expected before \"/\"");
    return simple(*mm / 10, "Stud diameter");
}

// Field 19 with the cover of field 20: one zone of studs over the span.
IssueCatalogue connexion(const ChampsVDX& champs, ProjectData& p, const RunState& etat) {
    ConnexionTravee& zone = p.Connexions[1];
    zone.NombreZones = 1;
    zone.LongueursZones[1] = p.Portees[1];

    const std::string texte = UCase(champs.goujons);
    const NonCalculable illisible("Studs \"" + TrimField(champs.goujons) +
                                  "\": rows PHI diameter/factor ONDE was expected "
                                  "(2 PHI 19/1 ONDE)");
    size_t at = position(texte, "PHI");
    if (at <= 1)
        throw illisible;
    const std::optional<double> rangees = nombreGoujons(texte.substr(0, at - 1), "Stud rows");
    if (!rangees || *rangees <= 0)
        throw illisible;
    zone.NombresRangees[1] = entier(*rangees, "Stud rows");

    std::string reste = TrimField(texte.substr(at + 2));
    at = position(reste, "/");
    if (at <= 1)
        throw illisible;
    ConnecteurCisaillement& c = p.Connecteur;
    c.DiametreConnecteur = diametreGoujon(champs.goujons, reste.substr(0, at - 1));
    // The stud chosen brings its own steel; a record refused for a damaged
    // line keeps the steel of the standard stud.
    c.FyConnecteur = 3500;
    c.FuConnecteur = 4500;
    const double couverture = simple(simple(champs.couverture, "Cover") / 10);
    const IssueCatalogue issue =
        ChoisirGoujon(etat.RepCatalogues, c, p.EpaisseurDalle, couverture);
    if (issue == IssueCatalogue::Absent)
        throw NonCalculable("No stud of " + chiffre(10 * c.DiametreConnecteur) + " mm in " +
                            etat.RepCatalogues + NomCatalogueGoujons + " fits a slab of " +
                            chiffre(p.EpaisseurDalle) + " cm under a cover of " +
                            chiffre(10 * couverture) + " mm");
    // A damaged catalogue line still gives the zone its studs' spacing, so
    // that the record refused is written and saved whole.
    if (issue != IssueCatalogue::Trouve && issue != IssueCatalogue::Endommage)
        return issue;

    reste = TrimField(reste.substr(at));
    at = position(reste, "ONDE");
    const std::optional<double> facteur =
        at > 1 ? nombreGoujons(reste.substr(0, at - 1), "Stud spacing") : 1.0;
    if (!facteur)
        throw illisible;
    const double e =
        simple(*facteur * (p.Bac.Entraxe > 0 ? p.Bac.Entraxe : p.EpaisseurDalle), "Stud spacing");
    if (!(e > 0))
        throw NonCalculable("Studs \"" + TrimField(champs.goujons) + "\": a spacing of " +
                            chiffre(e) + " cm, not above 0");
    const double n = Int(p.Portees[1] / e - 0.51) + 1;
    if (n > 32767)
        throw NonCalculable("Studs \"" + TrimField(champs.goujons) + "\" every " + chiffre(e) +
                            " cm over a span of " + chiffre(p.Portees[1] / 100) + " m: " +
                            plainText(n) + " a row, more than the 32767 a project holds");
    zone.EspacementsZones[1] = e;
    zone.NombresConnecteurs[1] = entier(n, "Stud count");
    zone.NombresConnecteurs[2] = zone.NombresConnecteurs[3] = 0;
    return issue;
}

// A line load of the main span from end to end.
void chargeLineique(CasDeCharges& cas, int k, double q, double portee) {
    cas.XoLineiques(1, k) = 0;
    cas.XeLineiques(1, k) = portee;
    cas.QoLineiques(1, k) = cas.QeLineiques(1, k) = q;
}

void effacerCharges(ProjectData& p) {
    for (int i = 1; i <= 3; ++i) {
        CasDeCharges& cas = p.Chargements[i];
        cas.CasActif = FlagFalse;
        cas.NomCas.clear();
        cas.Psi0 = 0;
        for (int j = 0; j <= 2; ++j) {
            for (int k = 1; k <= 2; ++k)
                cas.ChargesSurfaciques(j, k) = 0;
            for (int k = 1; k <= 3; ++k) {
                cas.XoLineiques(j, k) = cas.QoLineiques(j, k) = cas.QeLineiques(j, k) = 0;
                cas.XeLineiques(j, k) = p.Portees[j];
            }
            for (int k = 1; k <= 10; ++k)
                cas.XConcentrees(j, k) = cas.FConcentrees(j, k) = 0;
        }
    }
}

// Fields 23 to 25 (daN/m), where the full design applies them and its note
// shows them. Surface load 1 and line load 1 of the permanent case are the
// slots of the slab weight and of the beam's own weight, which the analysis
// carries in a case of its own: G1 of a composite beam is its slab weight,
// spread over the mean available width; line load 1 holds the beam's own
// weight, as a project of the dialogs does; the other permanent loads are
// line loads 2 and 3 (driver/SimplifiedNote.h reads them there).
void charges(const ChampsVDX& c, ProjectData& p) {
    effacerCharges(p);
    const double L = p.Portees[1];
    CasDeCharges& permanentes = p.Chargements[1];
    permanentes.CasActif = FlagTrue;
    const double g = PoidsPropreEnrobage(p) + PoidsPropreProfil(p);
    for (int j = 0; j <= 2; ++j) {
        permanentes.QoLineiques(j, 1) = permanentes.QeLineiques(j, 1) = g;
        permanentes.XeLineiques(j, 1) = p.Portees[j];
    }
    const double G1 = simple(simple(c.G1, "G1") / 100);
    const double G2 = simple(simple(c.G2, "G2") / 100);
    if (p.TypePoutre == 2) {
        // An available width of 0 spreads nothing: the record is read whole
        // and the data check refuses it, so it gets -2 and the batch goes on.
        const double largeurMoyenne = (p.LargeursDisponibles[0] + p.LargeursDisponibles[1]) / 2;
        if (largeurMoyenne > 0)
            permanentes.ChargesSurfaciques(1, 1) = simple(G1 / largeurMoyenne);
        chargeLineique(permanentes, 2, G2, L);
    } else {
        chargeLineique(permanentes, 2, G1, L);
        chargeLineique(permanentes, 3, G2, L);
    }
    CasDeCharges& variables = p.Chargements[2];
    variables.CasActif = FlagTrue;
    variables.Psi0 = 0.7;
    chargeLineique(variables, 1, simple(simple(c.Q, "Q") / 100), L);
}

// Field 26, daN/m, spread over the mean available width (composite beams).
void chargeConstruction(const ChampsVDX& c, ProjectData& p) {
    const double q = simple(c.construction, "Construction load") / 100;
    const double largeurMoyenne = (p.LargeursDisponibles[0] + p.LargeursDisponibles[1]) / 2;
    if (p.TypePoutre == 2 && largeurMoyenne > 0)
        p.ChargeConstruction = simple(q / largeurMoyenne);
}

void coefficients(const ChampsVDX& champs, CoefficientsPartiels& c) {
    for (size_t i = 0; i < champs.gammas.size(); ++i)
        c.*ChampsGammas[i] = simple(champs.gammas[i], nomGamma(i));
}

// One construction combination and one ultimate combination, both G + Q.
void combinaisons(ProjectData& p) {
    for (int i = 1; i <= 4; ++i)
        for (Combinaison* c : {&p.CombinaisonsELU[i], &p.CombinaisonsELS[i]}) {
            c->Active = FlagFalse;
            for (int k = 1; k <= 3; ++k)
                c->Facteurs[k] = 0;
        }
    for (Combinaison* c : {&p.CombinaisonsConstruction[1], &p.CombinaisonsELU[1]}) {
        c->Active = FlagTrue;
        c->Facteurs[1] = p.Coefficients.GammaGSup;
        c->Facteurs[2] = p.Coefficients.GammaQ;
    }
}

// What every record sets: no plate, a slab on a steel deck, its bars.
void valeursFixes(ProjectData& p) {
    p.Renfort.RenfortPresent = FlagFalse;
    p.Renfort.LongueurRenfort = p.Renfort.LargeurRenfort = p.Renfort.EpaisseurRenfort = 0;
    p.EpaisseurPredalle = 0;
    p.TypeDalle = 2;
    p.HauteurRenformis = 0;
    p.PourcentageArmatures = 0.4;
    p.PositionArmatures = 4;
}

// The worse of two catalogue lookups of a record: a catalogue that cannot be
// read outweighs a damaged value.
IssueCatalogue pire(IssueCatalogue a, IssueCatalogue b) {
    if (a == IssueCatalogue::Illisible || b == IssueCatalogue::Illisible)
        return IssueCatalogue::Illisible;
    return a == IssueCatalogue::Trouve ? b : a;
}

// What of its beam a record has set, of what its output record reports
// beside the section: the span and widths of its effective width (row 5),
// its studs (rows 6 and 7).
struct PartiesFaites {
    bool geometrie = false;
    bool connexion = false;
};

// The beam of a record read whole. A damaged catalogue value still lets the
// record be made whole, for its status -2; a catalogue that cannot be read
// ends the making. `faites` follows the making, for a record refused on the
// way.
IssueCatalogue construire(const ChampsVDX& c, ProjectData& p, RunState& etat,
                          PartiesFaites& faites) {
    verifierNombres(c);
    verifierTextes(c);
    typePoutre(c, p);
    geometrie(c, p);
    faites.geometrie = true;
    IssueCatalogue issue = profil(c, p, etat);
    if (issue == IssueCatalogue::Illisible)
        return issue;
    dalle(c, p);
    // The stud of a record whose profile is damaged is still chosen: its
    // catalogue is consulted, and reported, as for any other record.
    if (p.TypePoutre == 2) {
        issue = pire(issue, connexion(c, p, etat));
        if (issue == IssueCatalogue::Illisible)
            return issue;
        faites.connexion = true;
    }
    p.Etaiement.TypeEtaiement = entier(c.etaiement, "Propping kind");
    p.Etaiement.NombreEtais[1] = 0;
    etat.CalculDeversementSimplifie = toFlag(entier(c.deversement, "Buckling check") == 1);
    charges(c, p);
    chargeConstruction(c, p);
    coefficients(c, p.Coefficients);
    combinaisons(p);
    valeursFixes(p);
    return issue;
}

// A record no beam is made of reports nothing of the project it was read
// into: a span, widths or studs it did not set are none, not those of a new
// project (a composite beam of 6 m with its 29 studs), so that its output
// record holds only what the record gave, as that of a record the data
// check refuses. Its project is never saved.
void sansCeQuiNEstPasFait(ProjectData& p, const PartiesFaites& faites) {
    if (!faites.geometrie) {
        p.Portees[0] = p.Portees[1] = p.Portees[2] = 0;
        p.LargeursDisponibles[0] = p.LargeursDisponibles[1] = 0;
        p.LargeursParticipantes[0] = p.LargeursParticipantes[1] = 0;
    }
    if (!faites.connexion) {
        p.Connexions[1] = ConnexionTravee{};
        p.Connecteur = ConnecteurCisaillement{};
    }
}

// The beam of the fields read, or why none is made of them.
LectureVDX fairePoutre(const ChampsVDX& champs, ProjectData& p, RunState& etat,
                       PartiesFaites& faites) {
    if (!champs.refus.empty())
        return {IssueLectureVDX::NonCalculable, champs.refus};
    try {
        switch (construire(champs, p, etat, faites)) {
        case IssueCatalogue::Trouve: return {};
        case IssueCatalogue::Endommage: return {IssueLectureVDX::ValeurCatalogue, ""};
        case IssueCatalogue::Illisible: return {IssueLectureVDX::CatalogueIllisible, ""};
        case IssueCatalogue::Absent: break;
        }
        return {IssueLectureVDX::NonCalculable, "no catalogue entry"};
    } catch (const std::exception& e) {
        return {IssueLectureVDX::NonCalculable, e.what()};
    }
}

LectureVDX lireEnregistrement(LectureSequentielle& in, ProjectData& p, RunState& etat) {
    const ChampsVDX champs = lireChamps(in);
    // A record refused before its profile is looked up names its own
    // profile in its output record, not the one of the new project.
    p.Profil.Nom = NormaliserNomProfil(champs.profil);
    p.Profil.Aire = p.Profil.InertieY = 0;
    PartiesFaites faites;
    const LectureVDX lu = fairePoutre(champs, p, etat, faites);
    if (lu.issue == IssueLectureVDX::NonCalculable)
        sansCeQuiNEstPasFait(p, faites);
    return lu;
}

// Two values side by side.
std::string paire(double a, double b, const char* masque) {
    return FormaterValeur(a, masque) + FormaterValeur(b, masque);
}

constexpr const char* M0 = "#######0";
constexpr const char* M3 = "#######0.000";

// -2 when the results are not valid, else the number of ratios above 1.
int statut(const RunState& etat, const Results& r) {
    if (etat.ResultatsValides != FlagTrue)
        return -2;
    int depassements = 0;
    for (int phase = 0; phase <= 1; ++phase)
        for (int i = 1; i <= 6; ++i)
            if (toSingle(r.TauxTravail(phase, i)) > 1.0f)
                ++depassements;
    return depassements;
}

int nombreConnecteurs(const ProjectData& p) {
    const ConnexionTravee& c = p.Connexions[1];
    int n = 0;
    for (int z = 1; z <= c.NombreZones; ++z)
        n += c.NombresRangees[z] * c.NombresConnecteurs[z];
    return n;
}

void ecrireEnregistrement(TextWriter& out, const std::string& titre, const ProjectData& p,
                          const RunState& etat, Results& r) {
    const bool mixte = p.TypePoutre == 2;
    if (!mixte)
        r.EtaConnexion = 0;
    // No line of the file holds a control character (a NUL, an escape).
    out.writeLine(controlCharactersShown(titre));
    out.writeLine(FormaterValeur(statut(etat, r), M0));
    out.writeLine(controlCharactersShown(p.Profil.Nom));
    out.writeLine(paire(p.Profil.Aire, p.Profil.InertieY, M3));
    // A record the data check refused may have no span to take a width over.
    const bool largeur = mixte && p.Portees[1] > 0;
    out.writeLine(FormaterValeur(largeur ? LargeurParticipante(p, p.Portees[1] / 2) : 0.0, M3));
    out.writeLine(FormaterValeur(mixte ? nombreConnecteurs(p) : 0, M0));
    out.writeLine(FormaterValeur(10 * p.Connecteur.HauteurConnecteur, M0));
    out.writeLine(FormaterValeur(r.EtaConnexion, M3));
    for (int i = 1; i <= 6; ++i)
        out.writeLine(paire(r.TauxTravail(0, i), r.TauxTravail(1, i), M3));
    const int fleches[5][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (const auto& f : fleches)
        out.writeLine(FormaterValeur(10 * r.FlechesResultats(f[0], f[1]), M3));
    for (int k = 0; k <= 10; ++k)
        out.writeLine(FormaterValeur(r.FrequencesPropres(0, k), M3));
}

}  // namespace

std::string NormaliserNomProfil(const std::string& texte) {
    return blancsSimples(nomNormalise(UCase(TrimField(texte))));
}

LectureVDX LireVDX(LectureSequentielle& entree, ProjectData& projet, RunState& etat,
                   std::string& titre) {
    const LectureSequentielle::Enregistrement e = entree.ouvrir(FormeVDX);
    LectureVDX lu;
    if (e.lignesCR) {
        // The title is what comes before the first CR.
        titre = entree.ligne();
        titre = titre.substr(0, titre.find('\r'));
        lu = {IssueLectureVDX::Illisible, TexteMessage("LOTLIGNESCR", std::to_string(e.debut + 1))};
    } else if (e.debut == e.fin) {
        // A read past the last record: nothing is left to read.
        titre.clear();
        lu = {IssueLectureVDX::Illisible, "no record is left after line " +
                                              std::to_string(e.debut) + ": " +
                                              errorText(ErrorNumber::InputPastEndOfFile)};
    } else {
        titre = e.titre ? entree.ligne() : std::string();
        lu = lireEnregistrement(entree, projet, etat);
        if (e.titre)
            lu.titreBrut = entree.ligneBrute(e.debut);
        else if (lu.issue != IssueLectureVDX::CatalogueIllisible)
            lu = {IssueLectureVDX::NonCalculable,
                  TexteMessage("LOTSANSTITRE", std::to_string(e.debut + 1))};
    }
    entree.fermer();
    return lu;
}

bool EcrireVDX(TextWriter& sortie, const std::string& titre, const ProjectData& projet,
               const RunState& etat, Results& resultats) {
    return guarded("EcrireVDX", false, [&] {
        ecrireEnregistrement(sortie, titre, projet, etat, resultats);
        sortie.commit();
        return true;
    });
}

}  // namespace zel
