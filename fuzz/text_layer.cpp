// The text layer: any bytes read as lines of valid UTF-8 without line ends;
// the lines written (CR LF, UTF-8) read back as the same lines; a fixed-width
// field is valid UTF-8 of exactly its width in characters.

#include "core/TextFile.h"
#include "fuzz/Common.h"

using namespace zel;

namespace {

size_t characters(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        n += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TextLines lines = TextLines::fromBytes(fuzz::bytesOf(data, size));
    TextWriter writer(fuzz::scratchFolder() + "never-saved.txt");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!isValidUtf8(line))
            fuzz::failed("a line read is not valid UTF-8", line);
        if (line.find_first_of("\r\n") != std::string_view::npos)
            fuzz::failed("a line read holds a line end", line);
        for (size_t width : {size_t{1}, size_t{7}}) {
            const std::string field = fixedWidthText(line, width);
            if (!isValidUtf8(field) || characters(field) != width)
                fuzz::failed("a fixed-width field is not its width of valid UTF-8", field);
        }
        writer.writeLine(line);
    }
    if (!isValidUtf8(writer.contents()))
        fuzz::failed("the text written is not valid UTF-8");
    if (TextLines::fromBytes(writer.contents()).toVector() != lines.toVector())
        fuzz::failed("the lines written do not read back the same", writer.contents());
    return 0;
}
