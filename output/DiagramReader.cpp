#include "output/DiagramReader.h"

#include "core/BinaryFile.h"
#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <cmath>

namespace zel {

namespace {

constexpr int InvalidFileFormat = 321;  // the old platform's "Invalid file format"
constexpr int64_t TailleNom = 50;
constexpr int64_t EnteteBloc = 56;  // name and three Integers
constexpr int64_t TaillePoint = 12;
// The largest file the writer can make: header, directory and 30 blocks of
// the largest point count.
constexpr uint64_t TailleMax = 244 + BlocsDiagrammeMax * (EnteteBloc + TaillePoint * 32767);

[[noreturn]] void fichierNonConforme(const std::string& detail) {
    throw RuntimeError(InvalidFileFormat, "Invalid file format: " + detail);
}

// Raises unless bytes first .. first + length - 1 (positions from 1) lie in the file.
void verifierDansFichier(const BinaryReader& f, int64_t first, int64_t length,
                         const std::string& what) {
    if (first < 1 || first + length - 1 > f.size())
        fichierNonConforme(what + " beyond the end of the file");
}

float valeurFinie(BinaryReader& f) {
    const float v = f.readSingle();
    if (!std::isfinite(v))
        fichierNonConforme("a value that is not a number");
    return v;
}

void lireBloc(BinaryReader& f, int index, CasDiagramme& cas) {
    const int64_t entree = 5 + 8 * static_cast<int64_t>(index - 1);
    verifierDansFichier(f, entree, 8, "directory entry " + std::to_string(index));
    f.seek(entree);
    const int64_t debut = f.readLong();
    verifierDansFichier(f, debut, EnteteBloc + TaillePoint * cas.N,
                        "block " + std::to_string(index));
    f.seek(debut);
    cas.nom = Trim(decodeText(f.readString(TailleNom)));
    f.seek(debut + EnteteBloc);  // the two reserved Integers and the pattern are not shown
    cas.x.redim(1, cas.N);
    cas.V.redim(1, cas.N);
    cas.M.redim(1, cas.N);
    for (int j = 1; j <= cas.N; ++j) {
        cas.x[j] = valeurFinie(f);
        cas.V[j] = valeurFinie(f);
        cas.M[j] = valeurFinie(f);
    }
}

}  // namespace

bool LireCasBIN(const std::string& chemin, int index, CasDiagramme& cas) {
    if (!FichierExiste(chemin))
        return false;
    return guarded("LireCasBIN", false, [&] {
        BinaryReader f(readAllBytes(chemin, TailleMax));
        // Everything is read into a copy: a failure leaves the caller's block whole.
        CasDiagramme lu = cas;
        lu.N = f.readInteger();
        lu.C = f.readInteger();
        if (lu.N < 1)
            fichierNonConforme("point count " + std::to_string(lu.N));
        if (lu.C < 0 || lu.C > BlocsDiagrammeMax)
            fichierNonConforme("block count " + std::to_string(lu.C));
        if (index > lu.C) {
            cas.N = lu.N;
            cas.C = lu.C;
            return false;
        }
        if (index >= 1)
            lireBloc(f, index, lu);
        cas = std::move(lu);
        return true;
    });
}

}  // namespace zel
