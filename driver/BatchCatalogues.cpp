#include "driver/BatchCatalogues.h"

#include "core/BinaryFile.h"
#include "core/ErrorBox.h"
#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/PhysicalRanges.h"
#include "core/TextCatalogue.h"
#include "core/TextFile.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace zel {

namespace {

constexpr int LongueurSerie = 16;
constexpr int LongueurNom = 20;
constexpr int LongueurEntree = 40;  // the name and five Singles

std::string texteFixe(BinaryReader& in, int longueur) {
    return decodeText(in.readString(static_cast<size_t>(longueur)));
}

// The profile name as compared: its marker turned into a blank, trimmed.
std::string nomCompare(std::string nom) {
    size_t marque = nom.find('*');
    if (marque == std::string::npos)
        marque = nom.find('+');
    if (marque != std::string::npos)
        nom[marque] = ' ';
    return Trim(nom);
}

// Moves past `octets` bytes, which must lie inside the file.
void sauter(BinaryReader& in, int64_t octets) {
    if (octets < 0 || in.position() - 1 + octets > in.size())
        raiseError(ErrorNumber::InputPastEndOfFile);
    in.seek(in.position() + octets);
}

// A length stored in mm, as the Single in cm the section record holds and
// the project file keeps it; a value that is no number is refused by its
// range as any other.
double longueurCm(BinaryReader& in) {
    const double mm = in.readSingle();
    return std::isfinite(mm) ? SimpleEnregistrable(toSingle(mm / 10.0)) : mm;
}

// The five values of a profile in the order of an entry, in cm.
struct CotesProfil {
    double h, b, tw, tf, r;
};

// The first value of a profile outside the ranges the profile catalogue of
// the dialogs and the project file hold, as the refusal names it (the
// Single read, with its own digits); "" when every value lies within them.
std::string coteRefusee(const CotesProfil& c, const std::string& ou) {
    const std::pair<double, const PlagePhysique*> cotes[] = {
        {c.h, &Plages::DimensionProfil}, {c.b, &Plages::DimensionProfil},
        {c.tw, &Plages::EpaisseurProfil}, {c.tf, &Plages::EpaisseurProfil},
        {c.r, &Plages::EpaisseurProfil}};
    for (const auto& [cote, plage] : cotes)
        if (!plage->admet(cote))
            return ou + ": " + plage->attendu() + " was expected, not " +
                   (std::isfinite(cote) ? plainText(static_cast<float>(cote))
                                        : std::string("a value that is no number"));
    return "";
}

struct Recherche {
    IssueCatalogue issue = IssueCatalogue::Absent;
    std::string refus;  // why an entry is refused (Endommage)
};

Recherche chercherDansSerie(BinaryReader& in, int32_t n, ProfilAcier& section,
                            const std::string& chemin) {
    for (int32_t i = 1; i <= n; ++i) {
        if (nomCompare(texteFixe(in, LongueurNom)) != section.Nom) {
            sauter(in, LongueurEntree - LongueurNom);
            continue;
        }
        CotesProfil c{};
        for (double* v : {&c.h, &c.b, &c.tw, &c.tf, &c.r})
            *v = longueurCm(in);
        // A damaged entry leaves no dimensions: the record that names it is
        // neither computed nor saved with them.
        const std::string refus = coteRefusee(c, chemin + ", " + section.Nom);
        if (!refus.empty())
            c = CotesProfil{};
        section.Hauteur = c.h;
        section.Largeur = c.b;
        section.EpaisseurAme = c.tw;
        section.EpaisseurSemelle = c.tf;
        section.RayonRaccord = c.r;
        return {refus.empty() ? IssueCatalogue::Trouve : IssueCatalogue::Endommage, refus};
    }
    return {};
}

// The end of the sequence: a catalogue that holds no series cannot be read
// at all, whatever profile is asked.
Recherche finDesSeries(int series) {
    if (series == 0)
        throw std::runtime_error("byte 1: a series block was expected, the catalogue holds none");
    return {};
}

Recherche chercherSection(const std::string& chemin, ProfilAcier& section) {
    BinaryReader in = BinaryReader::fromFile(chemin);
    for (int series = 0;; ++series) {
        // The end of the file closes the sequence as a blank series name does.
        if (in.atEnd())
            return finDesSeries(series);
        const std::string serie = Trim(texteFixe(in, LongueurSerie));
        if (serie.empty())
            return finDesSeries(series);
        const int64_t octet = in.position();
        const int32_t n = in.readLong();
        if (n < 0)
            throw std::runtime_error("series \"" + serie + "\" at byte " + std::to_string(octet) +
                                     ": a profile count from 0 was expected, not " +
                                     std::to_string(n));
        if (serie == section.Serie)
            return chercherDansSerie(in, n, section, chemin);
        sauter(in, static_cast<int64_t>(n) * LongueurEntree);
    }
}

// What a listed line of the stud catalogue must hold, for the refusal of a
// line that gives no stud.
std::string goujonAttendu() {
    // The ranges of the program's units (cm, daN/cm2) in the file's (mm, N/mm2).
    const PlagePhysique& l = Plages::DimensionConnecteur;
    const PlagePhysique& f = Plages::LimiteElastique;
    return "a stud of seven fields (name, h, d, two numbers, fy, fu) with h and d from " +
           plainText(10 * l.min) + " to " + plainText(10 * l.max) + " mm, fy above " +
           plainText(f.min / 10) + " and fu from fy to " + plainText(f.max / 10) +
           " N/mm2 and a name without \"HILTI\" was expected";
}

struct ChoixGoujon {
    double hauteur = 0;  // cm, 0 when no stud fits
    double fy = 0, fu = 0;  // daN/cm2, the strengths of the line chosen
    std::string refus;   // the damaged line the record would take, "" for none
};

// What the choice compares of a line, in cm: its height and its diameter,
// each nothing when its field is missing or no number.
struct CotesGoujon {
    std::optional<double> h, d;
};

CotesGoujon cotesLues(std::string_view ligne) {
    const auto cm = [&](size_t champ) -> std::optional<double> {
        const std::optional<double> mm = nombreDuChamp(ligne, champ);
        return mm ? std::optional<double>(SimpleEnregistrable(toSingle(*mm / 10))) : std::nullopt;
    };
    return {cm(1), cm(2)};
}

// The tallest stud that fits, from the listed lines after the header. A line
// that gives no stud is refused for the records whose choice would take it:
// its diameter matches and its height fits and is the tallest (a field that
// cannot be read may hold any value, so it matches). A damaged line of
// another stud leaves the choice as the good lines make it.
// The refusal of a listed line that gives no stud.
std::string ligneRefusee(const TextLines& lignes, size_t i) {
    return "line " + std::to_string(i + 1) + ": " + goujonAttendu() + ", not \"" +
           std::string(lignes[i]) + "\"";
}

// A catalogue of which no line gives a stud cannot be read at all: raises
// its first damaged line, or says that it lists none.
void exigerUnGoujon(const TextLines& lignes, size_t bonnes, size_t premierDommage) {
    if (bonnes > 0)
        return;
    if (premierDommage > 0)
        throw std::runtime_error(ligneRefusee(lignes, premierDommage));
    throw std::runtime_error(lignes.size() == 0
                                 ? std::string("line 1: a header line, then one stud a line, was "
                                               "expected in a file that is empty")
                                 : "line " + std::to_string(lignes.size()) +
                                       ": no stud is listed after the header line");
}

ChoixGoujon hauteurGoujon(const TextLines& lignes, const std::string& chemin, double diametre,
                          double e, double c) {
    ChoixGoujon choix;
    size_t bonnes = 0, premierDommage = 0;
    // A damaged line of the diameter asked: the reason of a record that
    // finds no stud of the good lines.
    std::string dommageDuDiametre;
    bool fige = false;  // a height that cannot be read is taken: the choice is made
    for (size_t i = 1; i < lignes.size(); ++i) {
        if (!LigneConnecteurListee(lignes[i]))
            continue;
        const std::optional<ConnecteurCisaillement> goujon = GoujonDeLigne(lignes[i]);
        const CotesGoujon lu = goujon ? CotesGoujon{goujon->HauteurConnecteur,
                                                    goujon->DiametreConnecteur}
                                      : cotesLues(lignes[i]);
        if (goujon)
            ++bonnes;
        else if (premierDommage == 0)
            premierDommage = i;
        if (fige)
            continue;
        // The diameter tolerance includes its bound (18.5 and 19.5 mm both
        // match 19 mm), which the Single difference alone would miss by 1e-7.
        const bool diametreAdmis = !lu.d || std::fabs(toSingle(diametre) - *lu.d) <= 0.05 + 1e-6;
        if (diametreAdmis && !goujon && dommageDuDiametre.empty())
            dommageDuDiametre = chemin + ", " + ligneRefusee(lignes, i);
        const bool convient = diametreAdmis && (!lu.h || *lu.h <= toSingle(e - c) + 0.11);
        if (!convient || (lu.h && *lu.h <= choix.hauteur))
            continue;
        choix.hauteur = lu.h.value_or(0);
        choix.fy = goujon ? goujon->FyConnecteur : 0;
        choix.fu = goujon ? goujon->FuConnecteur : 0;
        choix.refus = goujon ? "" : chemin + ", " + ligneRefusee(lignes, i);
        // A height that cannot be read could be the tallest of all.
        fige = !lu.h;
    }
    exigerUnGoujon(lignes, bonnes, premierDommage);
    if (choix.hauteur <= 0 && choix.refus.empty())
        choix.refus = dommageDuDiametre;
    if (!choix.refus.empty())
        choix.hauteur = 0;
    return choix;
}

// A value of the catalogue refused, with where it stands and the range.
void valeurRefusee(const char* procedure, const std::string& refus) {
    showProcedureError(procedure, std::runtime_error(refus));
}

}  // namespace

IssueCatalogue LireBDSections(const std::string& repInstallation, ProfilAcier& section) {
    const std::string chemin = repInstallation + NomCatalogueSections;
    try {
        const Recherche r = chercherSection(chemin, section);
        if (r.issue == IssueCatalogue::Endommage)
            valeurRefusee("LireBDSections", r.refus);
        return r.issue;
    } catch (const std::exception& erreur) {
        showFileError("LireBDSections", erreur, chemin);
        return IssueCatalogue::Illisible;
    }
}

IssueCatalogue ChoisirGoujon(const std::string& repCatalogues, ConnecteurCisaillement& connecteur,
                             double e, double c) {
    const std::string chemin = repCatalogues + NomCatalogueGoujons;
    connecteur.HauteurConnecteur = 0;
    ChoixGoujon choix;
    try {
        choix = hauteurGoujon(readTextFile(chemin), chemin, connecteur.DiametreConnecteur, e, c);
    } catch (const std::exception& erreur) {
        showFileError("ChoisirGoujon", erreur, chemin);
        return IssueCatalogue::Illisible;
    }
    if (!choix.refus.empty()) {
        valeurRefusee("ChoisirGoujon", choix.refus);
        return IssueCatalogue::Endommage;
    }
    if (!(choix.hauteur > 0))
        return IssueCatalogue::Absent;
    // The stud designed is the one the line describes, its steel as well as
    // its height.
    connecteur.HauteurConnecteur = choix.hauteur;
    connecteur.FyConnecteur = choix.fy;
    connecteur.FuConnecteur = choix.fu;
    return IssueCatalogue::Trouve;
}

}  // namespace zel
