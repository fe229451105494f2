#include "fire/FireTexts.h"

#include "core/Messages.h"

#include <algorithm>

namespace zel {

namespace {

// A line that opens a section ("#" and a capital): a section that reads one
// has run into the next section of the file.
bool marqueurSection(const std::string& ligne) {
    return ligne.size() > 1 && ligne[0] == '#' && ligne[1] >= 'A' && ligne[1] <= 'Z';
}

}  // namespace

LectureTextesFeu LireTextesFeu(TextesFeu& textes) {
    textes = TextesFeu{};
    const SectionLines section =
        LireSectionMSG("#CALCULFEU", 94, "LireMSG", MarkerRule::TrimmedEqual);
    for (size_t i = 0; i < section.lines.size() && i < NombreTextesFeu; ++i)
        textes.Textes[static_cast<int>(i) + 1] = section.lines[i];
    if (section.found)
        textes.NomsMateriaux = LireNomsMateriauxGeneriques();
    const bool entiere = section.complete &&
                         std::none_of(section.lines.begin(), section.lines.end(), marqueurSection);
    return {section.found, entiere};
}

bool ChargerTextesFeu(TextesFeu& textes) {
    if (LireTextesFeu(textes).complete)
        return true;
    Message("!", 0, "TEXTESLANGUEINCOMPLETS", languageFiles().path(false) + " (#CALCULFEU)");
    return false;
}

}  // namespace zel
