#include "driver/RunTexts.h"

#include "core/Messages.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>

namespace zel {

namespace {

// A line that opens a section ("#" and a capital): a section that reads one
// has run into the next section of the file.
bool marqueurSection(const std::string& ligne) {
    return ligne.size() > 1 && ligne[0] == '#' && ligne[1] >= 'A' && ligne[1] <= 'Z';
}

template <class Lignes>
bool entiere(bool complete, const Lignes& lignes) {
    return complete && std::none_of(lignes.begin(), lignes.end(), marqueurSection);
}

}  // namespace

std::string TextesIncomplets(TextesNote& textes) {
    const std::string fichier = languageFiles().path(false);
    if (!entiere(LireMSG(textes).complete, textes.Textes))
        return fichier + " (#NOTEDECALCULS)";
    const SectionLines analyse = LireSectionMSG("#ANALYSES", 22, "LireMSG");
    if (!entiere(analyse.complete, analyse.lines))
        return fichier + " (#ANALYSES)";
    return "";
}

}  // namespace zel
