#include "driver/BatchCatalogues.h"

#include "core/BinaryFile.h"
#include "core/ErrorBox.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "driver/SequentialInput.h"

#include <cmath>
#include <stdexcept>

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

// A length stored in mm, as the Single in cm the section record holds.
double longueurCm(BinaryReader& in) { return toSingle(checkedFinite(in.readSingle()) / 10.0); }

bool chercherDansSerie(BinaryReader& in, int32_t n, ProfilAcier& section) {
    for (int32_t i = 1; i <= n; ++i) {
        if (nomCompare(texteFixe(in, LongueurNom)) != section.Nom) {
            sauter(in, LongueurEntree - LongueurNom);
            continue;
        }
        const double h = longueurCm(in), b = longueurCm(in), tw = longueurCm(in);
        const double tf = longueurCm(in), r = longueurCm(in);
        section.Hauteur = h;
        section.Largeur = b;
        section.EpaisseurAme = tw;
        section.EpaisseurSemelle = tf;
        section.RayonRaccord = r;
        return true;
    }
    return false;
}

bool chercherSection(const std::string& chemin, ProfilAcier& section) {
    BinaryReader in = BinaryReader::fromFile(chemin);
    for (;;) {
        // The end of the file closes the sequence as a blank series name does.
        if (in.atEnd())
            return false;
        const std::string serie = Trim(texteFixe(in, LongueurSerie));
        if (serie.empty())
            return false;
        const int32_t n = in.readLong();
        if (serie == section.Serie)
            return chercherDansSerie(in, n, section);
        sauter(in, static_cast<int64_t>(n) * LongueurEntree);
    }
}

// The tallest stud that fits, from the items of the catalogue after its header.
double hauteurGoujon(LectureSequentielle& in, double diametre, double e, double c) {
    in.ligne();
    double meilleure = 0;
    while (!in.finDeFichier()) {
        in.texte();  // name
        const double h = toSingle(in.reel() / 10);
        const double d = toSingle(in.reel() / 10);
        for (int i = 0; i < 4; ++i)
            in.texte();
        // The diameter tolerance includes its bound (18.5 and 19.5 mm both
        // match 19 mm), which the Single difference alone would miss by 1e-7.
        const bool convient = std::fabs(toSingle(diametre) - d) <= 0.05 + 1e-6 &&
                              h <= toSingle(e - c) + 0.11;
        if (convient && h > meilleure)
            meilleure = h;
    }
    return meilleure;
}

}  // namespace

bool LireBDSections(const std::string& repInstallation, ProfilAcier& section) {
    return guarded("LireBDSections", false, [&] {
        return chercherSection(repInstallation + NomCatalogueSections, section);
    });
}

void ChoisirGoujon(const std::string& repCatalogues, ConnecteurCisaillement& connecteur,
                   double e, double c) {
    const std::string chemin = repCatalogues + NomCatalogueGoujons;
    try {
        LectureSequentielle in = LectureSequentielle::depuisFichier(chemin);
        connecteur.HauteurConnecteur = hauteurGoujon(in, connecteur.DiametreConnecteur, e, c);
    } catch (const std::exception& erreur) {
        connecteur.HauteurConnecteur = 0;
        showProcedureError("ChoisirGoujon",
                           std::runtime_error(std::string(erreur.what()) + " (" + chemin + ")"));
    }
}

}  // namespace zel
