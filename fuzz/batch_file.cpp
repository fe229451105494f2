// The batch input file: any bytes are cut into lines as the batch reads its
// file (lone CRs, Windows-1252 lines and UTF-16 refused included), then read
// record by record, each read whole or refused, never a crash or a hang:
// every record read moves on through the file, and the same bytes read twice
// give the same projects.

#include "core/RuntimeError.h"
#include "driver/BatchFiles.h"
#include "driver/SequentialInput.h"
#include "driver/tests/BatchCatalogueFixture.h"
#include "fuzz/Common.h"

#include <optional>
#include <string_view>
#include <vector>

using namespace zel;

namespace {

// The projects of the records read, up to the first from which the file
// cannot be read on (a record no beam is made of is read to its end, and
// the next one follows it).
std::vector<ProjectData> lire(std::string_view octets, RunState& etat) {
    std::optional<LectureSequentielle> entree;
    try {
        entree = LectureSequentielle::depuisOctets(octets, "VDX_IN.TXT");
    } catch (const RuntimeError& e) {
        // A file in UTF-16 or UTF-32 is refused whole, and nothing else is.
        if (e.number() != ErrorNumber::PathFileAccessError)
            fuzz::failed("the batch bytes were refused otherwise than by their encoding", e.what());
        return {};
    }
    std::vector<ProjectData> projets;
    while (!entree->finDeFichier()) {
        const size_t avant = entree->position();
        ProjectData p;
        std::string titre;
        const IssueLectureVDX lu = LireVDX(*entree, p, etat, titre).issue;
        if (lu == IssueLectureVDX::Illisible || lu == IssueLectureVDX::CatalogueIllisible)
            break;
        // A record takes at least its title line.
        if (entree->position() <= avant)
            fuzz::failed("a batch record was read without moving on through the file");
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
    const std::string_view octets = fuzz::bytesOf(data, size);
    const std::vector<ProjectData> premiers = lire(octets, etat);
    if (lire(octets, etat) != premiers)
        fuzz::failed("the same batch bytes read twice gave other projects");
    return 0;
}
