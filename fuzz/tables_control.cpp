// The control file of the tables mode: any lines are read or refused, never a
// crash; a refusal is a run-time error, never a header that would run (a
// deflection limit below 1, a load factor that is not above 0); and a header
// that reads, written as a control file, reads back the same.

#include "core/RuntimeError.h"
#include "core/TextFile.h"
#include "driver/TablesFiles.h"
#include "fuzz/Common.h"

#include <cmath>
#include <cstdio>

using namespace zel;

namespace {

bool lire(const std::vector<std::string>& lignes, EnteteControle& entete) {
    TextReader lecteur(lignes);
    try {
        entete = LireEnteteControle(lecteur);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lignes = splitLines(std::string(fuzz::bytesOf(data, size)));
    EnteteControle lu;
    if (!lire(lignes, lu))
        return 0;
    if (lu.LimiteFleche < 1 || !(lu.FacteurCharge > 0) || !std::isfinite(lu.FacteurCharge))
        fuzz::failed("a control file with a limit or a factor no run can take was accepted");
    char facteur[32];
    std::snprintf(facteur, sizeof facteur, "%.17g", lu.FacteurCharge);
    const std::vector<std::string> ecrites = {
        "RepInstallation=" + lu.RepInstallation, "RepTables=" + lu.RepProjets,
        "LimiteFleche=" + std::to_string(lu.LimiteFleche), "FacteurCharge=" + std::string(facteur),
        "NombreFichiers=" + std::to_string(lu.NombreFichiers)};
    EnteteControle relu;
    if (!lire(ecrites, relu) || relu.RepInstallation != lu.RepInstallation ||
        relu.RepProjets != lu.RepProjets || relu.LimiteFleche != lu.LimiteFleche ||
        relu.FacteurCharge != lu.FacteurCharge || relu.NombreFichiers != lu.NombreFichiers)
        fuzz::failed("a control file written from a header does not read back the same",
                     ecrites[0] + "\n" + ecrites[1] + "\n" + ecrites[2] + "\n" + ecrites[3] + "\n" +
                         ecrites[4]);
    return 0;
}
