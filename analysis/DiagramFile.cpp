#include "analysis/DiagramFile.h"

#include "core/BinaryFile.h"
#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/TextFile.h"

#include <algorithm>

namespace zel {

namespace {

constexpr int BlocsMax = 30;
constexpr int64_t PremierBloc = 245;  // the position right after the directory
constexpr size_t TailleNom = 50;

int32_t tailleBloc(int nombrePoints) { return 56 + 12 * nombrePoints; }
int64_t positionEntree(int k) { return 5 + 8 * static_cast<int64_t>(k - 1); }

// Where the next block of an existing file starts, or 0 when the file must
// not be extended: another point count, a full or corrupt directory.
int64_t suiteFichier(BinaryReader& fichier, int16_t points, int16_t& blocs) {
    if (fichier.readInteger() != points)
        return 0;
    blocs = fichier.readInteger();
    if (blocs < 0 || blocs >= BlocsMax)
        return 0;
    // Every block must lie after the directory and inside the file, with the
    // length of this point count. The next one starts after the last byte of
    // any of them, whatever the order of the directory: a block is never
    // written over another.
    int64_t suite = PremierBloc;
    for (int k = 1; k <= blocs; ++k) {
        fichier.seek(positionEntree(k));
        const int64_t debut = fichier.readLong();
        const int64_t longueur = fichier.readLong();
        if (debut < PremierBloc || longueur != tailleBloc(points) ||
            debut + longueur - 1 > fichier.size())
            return 0;
        suite = std::max(suite, debut + longueur);
    }
    return suite;
}

void ecrireBloc(BinaryWriter& w, const Results& r, int cas, int disposition,
                const std::string& nom) {
    w.writeString(encodeWindows1252(nom), TailleNom);
    w.writeInteger(0);
    w.writeInteger(0);
    w.writeInteger(toInteger(disposition));
    for (int i = 1; i <= r.NombrePoints; ++i) {
        w.writeSingle(toSingle(r.AbscissesPoints[i]));
        w.writeSingle(toSingle(r.EffortsTranchantsCas(cas, disposition, i)));
        w.writeSingle(toSingle(r.MomentsCas(cas, disposition, i)));
    }
}

bool ajouterBloc(const std::string& chemin, const Results& r, int cas, int disposition,
                 const std::string& nom) {
    const int16_t points = toInteger(r.NombrePoints);
    int16_t blocs = 0;
    int64_t debut = PremierBloc;
    BinaryWriter w;
    if (FichierExiste(chemin)) {
        std::vector<uint8_t> octets = readAllBytes(chemin);
        BinaryReader fichier(octets);
        debut = suiteFichier(fichier, points, blocs);
        if (debut == 0)
            return false;
        w = BinaryWriter(std::move(octets));
    } else {
        w.writeInteger(points);
        w.writeInteger(0);
    }
    // The block first, then the count and its directory entry.
    w.seek(debut);
    ecrireBloc(w, r, cas, disposition, nom);
    w.seek(3);
    w.writeInteger(static_cast<int16_t>(blocs + 1));
    w.seek(positionEntree(blocs + 1));
    w.writeLong(toLong(static_cast<double>(debut)));
    w.writeLong(tailleBloc(points));
    // Rewritten after every load case of every run: a scratch file, which the
    // project's own save copies durably.
    w.saveScratch(chemin);
    return true;
}

}  // namespace

bool EcrireCasBIN(const std::string& chemin, const Results& resultats, int cas, int disposition,
                  const std::string& nom) {
    return guarded("EcrireCasBIN", false,
                   [&] { return ajouterBloc(chemin, resultats, cas, disposition, nom); });
}

std::function<void(int cas, int disposition, const std::string& nom)>
EtapeDiagrammes(std::string chemin, const Results& resultats) {
    return [chemin = std::move(chemin), &resultats](int cas, int disposition,
                                                   const std::string& nom) {
        EcrireCasBIN(chemin, resultats, cas, disposition, nom);
    };
}

DiagrammesDuCalcul::DiagrammesDuCalcul(std::string chemin) : chemin_(std::move(chemin)) {}

bool DiagrammesDuCalcul::ajouter(const Results& r, int cas, int disposition,
                                 const std::string& nom) {
    return guarded("EcrireCasBIN", false, [&] {
        const int16_t points = toInteger(r.NombrePoints);
        if (suivant_ != 0 && (points != points_ || blocs_ >= BlocsMax))
            return false;
        // The block on its own first: a failure part way keeps nothing of it.
        BinaryWriter bloc;
        ecrireBloc(bloc, r, cas, disposition, nom);
        if (suivant_ == 0) {
            fichier_.writeInteger(points);
            fichier_.writeInteger(0);
            points_ = points;
            suivant_ = PremierBloc;
        }
        const int32_t position = toLong(static_cast<double>(suivant_));
        fichier_.seek(suivant_);
        fichier_.writeBytes(bloc.bytes());
        fichier_.seek(3);
        fichier_.writeInteger(static_cast<int16_t>(blocs_ + 1));
        fichier_.seek(positionEntree(blocs_ + 1));
        fichier_.writeLong(position);
        fichier_.writeLong(tailleBloc(points_));
        ++blocs_;
        suivant_ += tailleBloc(points_);
        return true;
    });
}

bool DiagrammesDuCalcul::ecrire() {
    if (blocs_ == 0)
        return true;
    return guarded("EcrireCasBIN", false, [&] {
        fichier_.saveScratch(chemin_);
        return true;
    });
}

}  // namespace zel
