#include "core/TextWrap.h"

#include <algorithm>
#include <cassert>

namespace zel {

std::vector<size_t> codePoints(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

std::vector<std::string> wrapText(std::string_view text, int maxCharacters) {
    assert(maxCharacters > 0);
    const std::vector<size_t> at = codePoints(text);
    const size_t count = at.size() - 1, width = static_cast<size_t>(maxCharacters);
    std::vector<std::string> lines;
    size_t begin = 0;  // in code points
    while (begin < count) {
        while (begin < count && text[at[begin]] == ' ')
            ++begin;
        if (begin == count)
            break;
        size_t end = std::min(count, begin + width);
        if (end < count && text[at[end]] != ' ') {
            // Back to the last blank of the line; a word longer than the line is cut.
            size_t blank = end;
            while (blank > begin && text[at[blank]] != ' ')
                --blank;
            if (blank > begin)
                end = blank;
        }
        size_t last = end;
        while (last > begin && text[at[last - 1]] == ' ')
            --last;
        lines.emplace_back(text.substr(at[begin], at[last] - at[begin]));
        begin = end;
    }
    return lines;
}

std::string LignesItaliquesNote(std::string_view texte) {
    std::string lignes;
    for (const std::string& ligne : wrapText(texte, CaracteresLigneNote))
        lignes += "\\T08\\I" + ligne + "\\i\r\n";
    return lignes;
}

}  // namespace zel
