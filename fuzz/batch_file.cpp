// The batch input file: any lines are read record by record, each read whole
// or refused, never a crash or a hang: every record read moves on through the
// file, and the same lines read twice give the same projects.

#include "core/TextFile.h"
#include "driver/BatchFiles.h"
#include "driver/SequentialInput.h"
#include "driver/tests/BatchCatalogueFixture.h"
#include "fuzz/Common.h"

#include <vector>

using namespace zel;

namespace {

// The projects of the records read, up to the first from which the file
// cannot be read on (a record no beam is made of is read to its end, and
// the next one follows it).
std::vector<ProjectData> lire(const std::vector<std::string>& lignes, RunState& etat) {
    LectureSequentielle entree(lignes);
    std::vector<ProjectData> projets;
    for (size_t n = 0; !entree.finDeFichier(); ++n) {
        // A record takes at least its title line: more records than lines
        // would mean a read that does not move on.
        if (n > lignes.size())
            fuzz::failed("a batch record was read without moving on through the file");
        ProjectData p;
        std::string titre;
        const IssueLectureVDX lu = LireVDX(entree, p, etat, titre).issue;
        if (lu == IssueLectureVDX::Illisible || lu == IssueLectureVDX::CatalogueIllisible)
            break;
        projets.push_back(std::move(p));
    }
    return projets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool pret = [] {
        essai::ecrireCataloguesLot(fuzz::scratchFolder());
        return true;
    }();
    (void)pret;
    fuzz::headless();
    RunState etat;
    etat.RepInstallation = etat.RepCatalogues = fuzz::scratchFolder();
    const std::vector<std::string> lignes = splitLines(std::string(fuzz::bytesOf(data, size)));
    const std::vector<ProjectData> premiers = lire(lignes, etat);
    if (lire(lignes, etat) != premiers)
        fuzz::failed("the same batch lines read twice gave other projects");
    return 0;
}
