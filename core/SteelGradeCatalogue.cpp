#include "core/SteelGradeCatalogue.h"

#include "core/BinaryFile.h"
#include "core/CatalogueFields.h"
#include "core/PhysicalRanges.h"
#include "core/ProjectFields.h"
#include "core/ErrorBox.h"
#include "core/Flag.h"
#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "platform/Platform.h"

#include <algorithm>

namespace zel {

namespace {

constexpr int64_t PositionVersion = 1;
constexpr int64_t PositionTableCourbes = 10;
constexpr int64_t PositionTableNormes = 14;
constexpr int64_t PositionLargeurNuance = 30;
constexpr int64_t PositionLargeurQualite = 32;
constexpr int64_t PositionLargeurNorme = 34;
constexpr int LongueurVersion = 7;
// The numeric part of a record before its steps: five Integers and a Single.
constexpr int64_t PartieFixe = 12;
constexpr int64_t LongueurPalier = 12;

struct Largeurs {
    int nuance = 0, qualite = 0, norme = 0;
    int64_t noms() const { return int64_t{nuance} + qualite + norme; }
};

struct CourbeLue {
    std::string nuance, qualite;
    CourbeReduction courbe;
};

// Appends an element to a 1-based array and returns it.
template <class T>
T& ajouter(BoundedArray<T>& tableau, int& nombre) {
    if (tableau.empty())
        tableau.redim(1, 0);
    tableau.redimPreserve(++nombre);
    return tableau[nombre];
}

template <class T>
T* trouverParNom(BoundedArray<T>& tableau, int nombre, const std::string& nom) {
    for (int i = 1; i <= nombre; ++i)
        if (tableau[i].Nom == nom)
            return &tableau[i];
    return nullptr;
}

// The standards table: read whole, kept for nothing.
void lireTableNormes(BinaryReader& in, int64_t b) {
    const int m = integerAt(in, b);
    if (m <= 0)
        return;
    requireInside(in, b + 2, 2 * int64_t{m});
    int64_t position = b + 2 + 2 * int64_t{m};
    for (int i = 0; i < m; ++i) {
        const int longueur = integerAt(in, position);
        fixedText(in, position + 2, longueur);
        position += 2 + longueur;
    }
}

CourbeLue lireCourbe(BinaryReader& in, int64_t r, int64_t longueurEnregistrement,
                     const Largeurs& l) {
    CourbeLue lue;
    lue.nuance = FileGetString(in, r, l.nuance);
    lue.qualite = QualiteNormalisee(FileGetString(in, r + l.nuance, l.qualite));
    CourbeReduction& c = lue.courbe;
    c.Nom = FileGetString(in, r + l.nuance + l.qualite, l.norme);
    const int64_t q = r + l.noms();
    c.CodeDisponibilite = integerAt(in, q + 2);
    c.IndiceNorme = integerAt(in, q + 4);
    // Every value as the project file holds it, the grade going into projects.
    const auto lu = [&in](int64_t at, double diviseur) {
        return SimpleEnregistrable(toSingle(singleAt(in, at)), diviseur);
    };
    c.EpaisseurMax = lu(q + 6, 10);
    // A grade with steps or strengths no steel has is a damaged file.
    const std::string where = std::string(NomCatalogueAciers) + ", " + lue.nuance;
    exigerPlage(Plages::EpaisseurProfil, c.EpaisseurMax, where);
    const int n = integerAt(in, q + 10);
    requireCount(n);
    // The steps lie inside the record and inside the file.
    if (l.noms() + PartieFixe + LongueurPalier * n > longueurEnregistrement)
        raiseError(ErrorNumber::InvalidCall);
    requireInside(in, q + PartieFixe, LongueurPalier * n);
    c.NombrePaliers = n;
    c.Paliers.redim(1, n);
    for (int i = 1; i <= n; ++i) {
        const int64_t p = q + PartieFixe + LongueurPalier * (i - 1);
        c.Paliers[i] = {lu(p, 10), lu(p + 4, 1), lu(p + 8, 1)};
        exigerPlage(Plages::EpaisseurProfil, c.Paliers[i].Epaisseur, where);
        // As a project file holds a step: fy within the grade's nominal
        // value, fu no lower than fy.
        exigerPlage(PlageFyPalier(lue.nuance), c.Paliers[i].fy, where);
        exigerPlage(PlageAuMoins(Plages::FuPalier, c.Paliers[i].fy), c.Paliers[i].fu, where);
    }
    return lue;
}

void insererCourbe(BaseAciers& base, CourbeLue lue) {
    NuanceAcier* nuance = trouverParNom(base.Nuances, base.NombreNuances, lue.nuance);
    if (!nuance) {
        nuance = &ajouter(base.Nuances, base.NombreNuances);
        nuance->Nom = lue.nuance;
    }
    QualiteAcier* qualite = trouverParNom(nuance->Qualites, nuance->NombreQualites, lue.qualite);
    if (!qualite) {
        qualite = &ajouter(nuance->Qualites, nuance->NombreQualites);
        qualite->Nom = lue.qualite;
    }
    if (trouverParNom(qualite->Courbes, qualite->NombreCourbes, lue.courbe.Nom)) {
        // Whatever the answer, the first curve stays.
        platform().messageBox("The reduction curve " + lue.courbe.Nom + " already in the base!",
                              MessageStyle::OkCancel, "WQT (AddNormInQualite)");
        return;
    }
    ajouter(qualite->Courbes, qualite->NombreCourbes) = std::move(lue.courbe);
}

void lireBaseAciers(const std::string& chemin, BaseAciers& base) {
    BinaryReader in = BinaryReader::fromFile(chemin);
    base.EtiquetteVersion = "v. " + fixedText(in, PositionVersion, LongueurVersion);
    const int64_t a = longAt(in, PositionTableCourbes);
    const int64_t b = longAt(in, PositionTableNormes);
    Largeurs l;
    l.nuance = integerAt(in, PositionLargeurNuance);
    l.qualite = integerAt(in, PositionLargeurQualite);
    l.norme = integerAt(in, PositionLargeurNorme);
    requireWidth(l.nuance);
    requireWidth(l.qualite);
    requireWidth(l.norme);
    const int n = integerAt(in, a);
    const int64_t r = longAt(in, a + 2);
    lireTableNormes(in, b);
    // A record holds its names and its fixed part; a shorter length would
    // read every record over the next one.
    if (n > 0 && r < l.noms() + PartieFixe)
        raiseError(ErrorNumber::InvalidCall);
    for (int k = 1; k <= n; ++k)
        insererCourbe(base, lireCourbe(in, a + 6 + (k - 1) * r, r, l));
}

}  // namespace

void InitialiseBaseAciers(const std::string& repCatalogues, BaseAciers& base) {
    base = BaseAciers{};
    try {
        lireBaseAciers(repCatalogues + NomCatalogueAciers, base);
    } catch (const std::exception& e) {
        showFileError("InitialiseBaseAciers", e, repCatalogues + NomCatalogueAciers);
    }
}

int IndiceDeNorme(int IndStdSteel, const BoundedArray<int>& TableauCorrespondance) {
    for (int i = TableauCorrespondance.lower(); i <= TableauCorrespondance.upper(); ++i)
        if (TableauCorrespondance[i] == IndStdSteel)
            return i + 1;
    return 0;
}

std::string QualiteNormalisee(std::string qualite) {
    for (size_t debut = 0; debut <= qualite.size();) {
        size_t fin = qualite.find('/', debut);
        if (fin == std::string::npos)
            fin = qualite.size();
        if (qualite.compare(debut, fin - debut, "JO") == 0)
            qualite[debut + 1] = '0';
        debut = fin + 1;
    }
    return qualite;
}

const CourbeReduction* chercherCourbe(const BaseAciers& base, const std::string& nuance,
                                      const std::string& qualite, const std::string& norme) {
    for (int g = 1; g <= base.NombreNuances; ++g) {
        const NuanceAcier& n = base.Nuances[g];
        if (n.Nom != nuance)
            continue;
        for (int q = 1; q <= n.NombreQualites; ++q) {
            const QualiteAcier& qa = n.Qualites[q];
            if (qa.Nom != qualite)
                continue;
            for (int c = 1; c <= qa.NombreCourbes; ++c)
                if (qa.Courbes[c].Nom == norme)
                    return &qa.Courbes[c];
        }
    }
    return nullptr;
}

void NuanceDisponible(double epaisseur, const BoundedArray<int>& iStandard,
                      const BaseAciers& base, const BoundedArray<int>& CodesNormes,
                      const std::string& nuance, const std::string& qualite,
                      const std::string& norme, int mode, int& profil, int& resultat) {
    profil = FlagFalse;
    bool courbeDisponible = false;
    bool profilLivre = false;
    double limite = 0;
    if (const CourbeReduction* c = chercherCourbe(base, nuance, qualite, norme)) {
        courbeDisponible = c->CodeDisponibilite == 1;
        const int k = IndiceDeNorme(c->IndiceNorme, CodesNormes);
        // A flag table shorter than the standards table delivers nothing
        // beyond its end.
        profilLivre = k >= 1 && k - 1 >= iStandard.lower() && k - 1 <= iStandard.upper() &&
                      iStandard[k - 1] == 1;
        limite = static_cast<float>(c->EpaisseurMax) * 1.00001;
    }
    profil = profilLivre ? FlagTrue : FlagFalse;
    bool ok;
    switch (mode) {
    case 0: ok = courbeDisponible; break;
    case 1: ok = profilLivre; break;
    case 2:
    case 3: ok = courbeDisponible || profilLivre; break;
    default: ok = true; break;
    }
    // A thickness equal to the limit passes.
    if (static_cast<float>(epaisseur) > limite)
        ok = false;
    resultat = ok ? FlagTrue : FlagFalse;
}

std::vector<uint8_t> writeSteelGradeCatalogue(const SteelGradeCatalogueContents& contents) {
    constexpr int64_t a = 41;
    size_t plusLongue = 0;
    for (const SteelCurveRecord& c : contents.curves)
        plusLongue = std::max(plusLongue, c.steps.size());
    const int64_t noms =
        int64_t{contents.gradeWidth} + contents.qualityWidth + contents.standardWidth;
    const int64_t r = noms + PartieFixe + LongueurPalier * static_cast<int64_t>(plusLongue);

    BinaryWriter out;
    auto texte = [&out](const std::string& t, int largeur) {
        if (largeur < 0 || t.size() > static_cast<size_t>(largeur))
            raiseError(ErrorNumber::InvalidCall);
        out.writeString(t, static_cast<size_t>(largeur));
    };
    texte(contents.version, LongueurVersion);
    out.seek(PositionTableCourbes);
    out.writeLong(static_cast<int32_t>(a));
    out.writeLong(
        toLong(static_cast<double>(a + 6 + r * static_cast<int64_t>(contents.curves.size()))));
    out.seek(PositionLargeurNuance);
    out.writeInteger(contents.gradeWidth);
    out.writeInteger(contents.qualityWidth);
    out.writeInteger(contents.standardWidth);

    out.seek(a);
    out.writeInteger(toInteger(static_cast<double>(contents.curves.size())));
    out.writeLong(toLong(static_cast<double>(r)));
    for (size_t k = 0; k < contents.curves.size(); ++k) {
        const SteelCurveRecord& c = contents.curves[k];
        out.seek(a + 6 + static_cast<int64_t>(k) * r);
        texte(c.nuance, contents.gradeWidth);
        texte(c.qualite, contents.qualityWidth);
        texte(c.norme, contents.standardWidth);
        out.writeInteger(0);
        out.writeInteger(c.disponibilite);
        out.writeInteger(c.indiceNorme);
        out.writeSingle(c.epaisseurMaxMm);
        out.writeInteger(toInteger(static_cast<double>(c.steps.size())));
        for (const SteelCurveRecord::Step& s : c.steps) {
            out.writeSingle(s.fromMm);
            out.writeSingle(s.fy);
            out.writeSingle(s.fu);
        }
    }
    // Records shorter than the longest end in zero bytes up to the table's end.
    out.seek(a + 6 + r * static_cast<int64_t>(contents.curves.size()));
    out.writeInteger(toInteger(static_cast<double>(contents.standards.size())));
    for (const auto& [code, nom] : contents.standards)
        out.writeInteger(code);
    for (const auto& [code, nom] : contents.standards) {
        out.writeInteger(toInteger(static_cast<double>(nom.size())));
        out.writeString(nom);
    }
    return out.bytes();
}

}  // namespace zel
