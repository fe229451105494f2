#include "core/ProfileCatalogue.h"

#include "core/BinaryFile.h"
#include "core/CatalogueFields.h"
#include "core/ErrorBox.h"
#include "core/PhysicalRanges.h"
#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace zel {

namespace {

constexpr int64_t PositionVersion = 1;
constexpr int64_t PositionEntier = 8;
constexpr int64_t PositionS = 30;
constexpr int64_t PositionD = 34;
constexpr int64_t PositionN = 38;
constexpr int64_t PositionX = 42;
constexpr int64_t PositionLs = 60;
constexpr int64_t PositionLp = 62;
constexpr int64_t PositionLa = 64;
constexpr int LongueurVersion = 7;
constexpr int ColonnesMax = 10;
// From the end of a profile's name: five dimensions and 14 Singles not read.
constexpr int64_t DebutValeurs = 76;

// The bytes a profile record needs up to its first application flag included.
int64_t longueurNecessaire(int lp, int nc, int ns) {
    return int64_t{lp} + DebutValeurs + 2 * int64_t{nc} + 2 * int64_t{ns} + 2;
}

// A record length that cannot hold its record would read each record over
// the next one.
void exigerLongueur(int64_t r, int lp, int nc, int ns) {
    if (r < longueurNecessaire(lp, std::max(nc, 0), std::max(ns, 0)))
        raiseError(ErrorNumber::InvalidCall);
}

// n Integers from a position into a list 0 To n - 1.
void lireEntiers(BinaryReader& in, int64_t position, int n, BoundedArray<int>& valeurs) {
    requireInside(in, position, 2 * int64_t{n});
    valeurs.redim(0, n - 1);
    for (int i = 0; i < n; ++i)
        valeurs[i] = integerAt(in, position + 2 * i);
}

// One text of a block, an Integer length and its characters; returns the
// position after it.
int64_t lireTexte(BinaryReader& in, int64_t position, std::string* texte) {
    const int longueur = integerAt(in, position);
    const std::string lu = fixedText(in, position + 2, longueur);
    if (texte)
        *texte = lu;
    return position + 2 + longueur;
}

void lireNormes(BinaryReader& in, CatalogueProfils& c) {
    const int ns = integerAt(in, c.N);
    requireCount(ns);
    lireEntiers(in, c.N + 2, ns, c.CodesNormes);
    c.NombreNormes = ns;
    int64_t position = c.N + 2 + 2 * int64_t{ns};
    for (int i = 0; i < ns; ++i)
        position = lireTexte(in, position, nullptr);
}

void lireConditions(BinaryReader& in, CatalogueProfils& c) {
    const int nc = integerAt(in, c.D);
    const int nk = integerAt(in, c.D + 2);
    requireCount(nc);
    requireCount(nk);
    if (nk > ColonnesMax)
        raiseError(ErrorNumber::InvalidCall);
    c.NombreConditions = nc;
    c.NombreColonnes = nk;
    for (int i = 1; i <= nk; ++i)
        fixedText(in, c.D + 4 + 2 * (i - 1), 2);
    requireInside(in, c.D + 24, 4 * int64_t{nc});
    c.TextesLivraison.redim(0, nk * nc - 1);
    for (int k = 0; k < nc; ++k) {
        int64_t position = longAt(in, c.D + 24 + 4 * int64_t{k});
        for (int j = 0; j < nk; ++j)
            position = lireTexte(in, position, &c.TextesLivraison[k * nk + j]);
    }
}

void lireApplications(BinaryReader& in, const CatalogueProfils& c) {
    const int nombre = integerAt(in, c.X);
    if (nombre <= 0)
        return;
    requireWidth(c.La);
    requireInside(in, c.X + 2, int64_t{nombre} * c.La);
    for (int i = 0; i < nombre; ++i)
        fixedText(in, c.X + 2 + int64_t{i} * c.La, c.La);
}

// The byte ranges of the profile tables read so far, first byte to the one
// after the last. Each table has bytes of its own: tables that share bytes
// would let a small file describe millions of profiles.
class TablesLues {
public:
    void ajouter(int64_t debut, int64_t fin) {
        // The tables held are disjoint, so sorted alike by end and by start:
        // only the first one ending after `debut` can share bytes with it.
        const auto suivante = fins_.upper_bound(debut);
        if (suivante != fins_.end() && suivante->second < fin)
            raiseError(ErrorNumber::InvalidCall,
                       "a profile table shares its bytes with another at " + std::to_string(debut));
        fins_.emplace(fin, debut);
    }

private:
    std::map<int64_t, int64_t> fins_;  // end -> start
};

void lireSerie(BinaryReader& in, int64_t p, const CatalogueProfils& c, SerieProfils& serie,
               TablesLues& lues) {
    const int nombre = integerAt(in, p);
    const int64_t r = longAt(in, p + 2);
    requireCount(nombre);
    exigerLongueur(r, c.Lp, c.NombreConditions, c.NombreNormes);
    const int64_t etendue =
        (nombre - 1) * r + longueurNecessaire(c.Lp, c.NombreConditions, c.NombreNormes);
    requireInside(in, p + 6, etendue);
    lues.ajouter(p, p + 6 + etendue);
    serie.Profils.redim(0, nombre - 1);
    serie.NombreProfils = nombre;
    for (int j = 0; j < nombre; ++j) {
        const int64_t debut = p + 6 + j * r;
        ProfilCatalogue& profil = serie.Profils[j];
        profil.Nom = FileGetString(in, debut, c.Lp);
        const int64_t q = debut + c.Lp + DebutValeurs;
        lireEntiers(in, q, c.NombreConditions, profil.ValeursLivraison);
        lireEntiers(in, q + 2 * int64_t{c.NombreConditions}, c.NombreNormes,
                    profil.DisponibiliteNormes);
        profil.DisponibiliteApplications[0] =
            integerAt(in, q + 2 * int64_t{c.NombreConditions} + 2 * int64_t{c.NombreNormes});
    }
}

void lireSeries(BinaryReader& in, CatalogueProfils& c) {
    const int ns = integerAt(in, c.S);
    requireCount(c.Ls);
    requireCount(ns);
    requireInside(in, c.S + 2, int64_t{ns} * (c.Ls + 4));
    c.Series.redim(1, ns);
    c.NombreSeries = ns;
    TablesLues lues;
    for (int i = 1; i <= ns; ++i) {
        const int64_t entree = c.S + 2 + int64_t{i - 1} * (c.Ls + 4);
        SerieProfils& serie = c.Series[i];
        serie.Nom = FileGetString(in, entree, c.Ls);
        c.ListeSeries.push_back(serie.Nom);
        lireSerie(in, longAt(in, entree + c.Ls), c, serie, lues);
    }
}

void lireCatalogue(const std::string& chemin, CatalogueProfils& c) {
    BinaryReader in = BinaryReader::fromFile(chemin);
    c.VersionCatalogueProfils = fixedText(in, PositionVersion, LongueurVersion);
    c.EtiquetteVersion = "v. " + c.VersionCatalogueProfils;
    integerAt(in, PositionEntier);
    c.S = longAt(in, PositionS);
    c.D = longAt(in, PositionD);
    c.N = longAt(in, PositionN);
    c.X = longAt(in, PositionX);
    c.Ls = integerAt(in, PositionLs);
    c.Lp = integerAt(in, PositionLp);
    c.La = integerAt(in, PositionLa);
    requireWidth(c.Lp);
    lireNormes(in, c);
    lireConditions(in, c);
    lireApplications(in, c);
    lireSeries(in, c);
}

// Position of the profile table of the first series named gamme; 0 when none is.
int64_t tableDeLaSerie(BinaryReader& in, const std::string& gamme) {
    const int64_t s = longAt(in, PositionS);
    const int ls = integerAt(in, PositionLs);
    const int ns = integerAt(in, s);
    for (int i = 1; i <= ns; ++i) {
        const int64_t entree = s + 2 + int64_t{i - 1} * (int64_t{ls} + 4);
        if (FileGetString(in, entree, ls) == gamme)
            return longAt(in, entree + ls);
    }
    return 0;
}

struct ProfilLu {
    double ht = 0, bf = 0, tf = 0, tw = 0, rc = 0;
};

// A profile of the catalogue with dimensions no rolled section has (a height
// of 32767 cm) is a damaged file, refused with the profile's name.
void exigerDimensions(const ProfilLu& lu, const std::string& profil) {
    const std::pair<double, const PlagePhysique*> cotes[] = {
        {lu.ht, &Plages::DimensionProfil}, {lu.bf, &Plages::DimensionProfil},
        {lu.tf, &Plages::EpaisseurProfil}, {lu.tw, &Plages::EpaisseurProfil},
        {lu.rc, &Plages::EpaisseurProfil}};
    for (const auto& [cote, plage] : cotes)
        exigerPlage(*plage, cote, std::string(NomCatalogueProfils) + ", " + profil);
}

}  // namespace

void InitialiseNewCatalogue(const std::string& repCatalogues, CatalogueProfils& catalogue) {
    catalogue = CatalogueProfils{};
    try {
        lireCatalogue(repCatalogues + NomCatalogueProfils, catalogue);
    } catch (const std::exception& e) {
        showFileError("InitialiseNewCatalogue", e, repCatalogues + NomCatalogueProfils);
    }
}

void RecupereProfileNewBase(const std::string& repCatalogues, const std::string& Gamme,
                            const std::string& Profile, int& lOk, double& ht, double& bf,
                            double& tf, double& tw, double& rc, BoundedArray<int>& iDelivery,
                            BoundedArray<int>& iStandard) {
    lOk = 0;
    try {
        BinaryReader in = BinaryReader::fromFile(repCatalogues + NomCatalogueProfils);
        const int64_t p = tableDeLaSerie(in, Gamme);
        if (p == 0)
            return;
        lOk = -1;
        const int lp = integerAt(in, PositionLp);
        const int nombre = integerAt(in, p);
        const int64_t r = longAt(in, p + 2);
        const int nc = integerAt(in, longAt(in, PositionD));
        const int ns = integerAt(in, longAt(in, PositionN));
        if (nombre > 0)
            exigerLongueur(r, lp, nc, ns);
        for (int j = 0; j < nombre; ++j) {
            const int64_t debut = p + 6 + j * r;
            if (FileGetString(in, debut, lp) != Profile)
                continue;
            const int64_t q = debut + lp;
            // All five read before any output changes, in cm as the project
            // file holds them: the Single 12.7 mm is 1.2699999809 cm, which a
            // saved project would open again as 1.27.
            const auto cm = [&in](int64_t at) {
                return SimpleEnregistrable(toSingle(singleAt(in, at)), 10);
            };
            const ProfilLu lu{cm(q), cm(q + 4), cm(q + 8), cm(q + 12), cm(q + 16)};
            exigerDimensions(lu, Profile);
            ht = lu.ht;
            bf = lu.bf;
            tf = lu.tf;
            tw = lu.tw;
            rc = lu.rc;
            if (nc > 0)
                lireEntiers(in, q + DebutValeurs, nc, iDelivery);
            if (ns > 0)
                lireEntiers(in, q + DebutValeurs + 2 * int64_t{nc}, ns, iStandard);
            return;
        }
        lOk = 0;
    } catch (const std::exception& e) {
        lOk = 0;
        showFileError("RecupereProfileNewBase", e, repCatalogues + NomCatalogueProfils);
    }
}

namespace {

void texteFixe(BinaryWriter& out, const std::string& texte, int largeur) {
    if (largeur < 0 || texte.size() > static_cast<size_t>(largeur))
        raiseError(ErrorNumber::InvalidCall);
    out.writeString(texte, static_cast<size_t>(largeur));
}

void texteCompte(BinaryWriter& out, const std::string& texte) {
    out.writeInteger(toInteger(static_cast<double>(texte.size())));
    out.writeString(texte);
}

void entiers(BinaryWriter& out, const std::vector<int16_t>& valeurs, size_t attendu) {
    if (valeurs.size() != attendu)
        raiseError(ErrorNumber::InvalidCall);
    for (int16_t v : valeurs)
        out.writeInteger(v);
}

int16_t compte(size_t n) { return toInteger(static_cast<double>(n)); }

}  // namespace

std::vector<uint8_t> writeProfileCatalogue(const ProfileCatalogueContents& c) {
    const size_t nk = c.columnCodes.size();
    const size_t nc = c.conditions.size();
    const size_t ns = c.standards.size();
    const size_t flags = std::max<size_t>(1, c.applications.size());
    if (nk > ColonnesMax)
        raiseError(ErrorNumber::InvalidCall);

    BinaryWriter out;
    texteFixe(out, c.version, LongueurVersion);
    out.seek(PositionLs);
    out.writeInteger(c.seriesWidth);
    out.writeInteger(c.profileWidth);
    out.writeInteger(c.applicationWidth);
    auto position = [&out](int64_t champ) {
        const int64_t ici = out.position();
        out.seek(champ);
        out.writeLong(toLong(static_cast<double>(ici)));
        out.seek(ici);
    };

    out.seek(101);
    position(PositionN);
    out.writeInteger(compte(ns));
    for (const auto& [code, nom] : c.standards)
        out.writeInteger(code);
    for (const auto& [code, nom] : c.standards)
        texteCompte(out, nom);

    const int64_t d = out.position();
    position(PositionD);
    out.writeInteger(compte(nc));
    out.writeInteger(compte(nk));
    for (const std::string& code : c.columnCodes)
        texteFixe(out, code, 2);
    // The text blocks follow the table of their positions.
    out.seek(d + 24 + 4 * static_cast<int64_t>(nc));
    for (size_t k = 0; k < nc; ++k) {
        if (c.conditions[k].size() != nk)
            raiseError(ErrorNumber::InvalidCall);
        position(d + 24 + 4 * static_cast<int64_t>(k));
        for (const std::string& texte : c.conditions[k])
            texteCompte(out, texte);
    }

    position(PositionX);
    out.writeInteger(compte(c.applications.size()));
    for (const std::string& nom : c.applications)
        texteFixe(out, nom, c.applicationWidth);

    const int64_t s = out.position();
    position(PositionS);
    out.writeInteger(compte(c.series.size()));
    for (const ProfileSeriesContents& serie : c.series) {
        texteFixe(out, serie.nom, c.seriesWidth);
        out.writeLong(0);  // the table's position, once written
    }
    const int64_t r =
        longueurNecessaire(c.profileWidth, static_cast<int>(nc), static_cast<int>(ns)) +
        2 * static_cast<int64_t>(flags - 1);
    for (size_t i = 0; i < c.series.size(); ++i) {
        const ProfileSeriesContents& serie = c.series[i];
        position(s + 2 + static_cast<int64_t>(i) * (c.seriesWidth + 4) + c.seriesWidth);
        out.writeInteger(compte(serie.profils.size()));
        out.writeLong(toLong(static_cast<double>(r)));
        for (const ProfileRecord& p : serie.profils) {
            texteFixe(out, p.nom, c.profileWidth);
            for (float v : {p.h, p.b, p.tf, p.tw, p.r})
                out.writeSingle(v);
            for (int k = 0; k < 14; ++k)
                out.writeSingle(0);
            entiers(out, p.livraison, nc);
            entiers(out, p.normes, ns);
            entiers(out, p.applications, flags);
        }
    }
    return out.bytes();
}

}  // namespace zel
