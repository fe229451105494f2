#include "checks/NoteTexts.h"

#include "core/Messages.h"

namespace zel {

LectureTextesNote LireMSG(TextesNote& textes) {
    textes = TextesNote{};
    const SectionLines section =
        LireSectionMSG("#NOTEDECALCULS", 339, "LireMSG", MarkerRule::TrimmedEqual);
    for (size_t i = 0; i < section.lines.size() && i < NombreTextesNote; ++i)
        textes.Textes[static_cast<int>(i) + 1] = section.lines[i];
    if (section.found)
        textes.NomsMateriaux = LireNomsMateriauxGeneriques();
    return {section.found, section.complete};
}

}  // namespace zel
