#include "analysis/AnalysisTexts.h"

#include "core/Messages.h"

namespace zel {

void LireTextesAnalyse(TextesAnalyse& textes) {
    const SectionLines section = LireSectionMSG("#ANALYSES", 22, "LireMSG");
    // Without the section the texts stay as they were; after a failed read
    // the analysis goes on with the lines it has.
    for (size_t i = 0; i < section.lines.size() && i < 22; ++i)
        textes.Textes[static_cast<int>(i) + 1] = section.lines[i];
}

}  // namespace zel
