// The language-file readers: any file gives keyed messages and section lines
// of valid UTF-8 without line ends, never a fault.

#include "core/Messages.h"
#include "core/RunState.h"
#include "core/TextFile.h"
#include "fuzz/Common.h"

using namespace zel;

namespace {

void wholeLine(std::string_view text, const char* what) {
    if (!isValidUtf8(text) || text.find_first_of("\r\n") != std::string_view::npos)
        fuzz::failed(what, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScopedLanguageFiles language(fuzz::scratchFolder(), "F");
    writeAllBytes(fuzz::scratchFolder() + "ZEL_F.MSG", std::string(fuzz::bytesOf(data, size)));
    HeadlessPlatform& ui = fuzz::headless();

    Message("!", 0, "PBLECTUREDONNEES", "projet.ZEL");
    if (ui.messages.size() != 1)
        fuzz::failed("a keyed message did not give exactly one box");
    wholeLine(ui.messages[0].text, "a keyed message is not one line of valid UTF-8");

    SectionLines section = LireSectionMSG("#PAGENOTE", 13);
    for (const std::string& line : section.lines)
        wholeLine(line, "a section line is not one line of valid UTF-8");
    RunState run;
    LireMSGGlobal(run);
    if (section.complete && run.TitreCadre != section.lines[12])
        fuzz::failed("the page frame took another line than its section's");
    return 0;
}
