#include "core/Tokenizer.h"

#include <algorithm>
#include <cassert>

namespace zel {

void DecoupeurLigne::DefinirSeparateurs(int mode) {
    if (mode == 1)
        Separateurs = {' ', '=', '\t'};
    else if (mode == 2)
        Separateurs = {'/'};
}

bool DecoupeurLigne::EstSeparateur(char c) const {
    return std::find(Separateurs.begin(), Separateurs.end(), c) != Separateurs.end();
}

void DecoupeurLigne::AjouterMot(const std::string& token, BoundedArray<std::string>& tokens,
                                int& count) {
    ++count;
    if (count == 1)
        tokens.redim(1, 1);
    else
        tokens.redimPreserve(count);
    tokens[count] = token;
}

void DecoupeurLigne::DecouperLigne(const std::string& line, int mode,
                                   BoundedArray<std::string>& tokens, int& count) {
    DefinirSeparateurs(mode);
    count = 0;
    const size_t n = line.size();
    size_t start = 0;  // first character of the current token
    bool inside = false;
    for (size_t p = 0; p < n; ++p) {
        char c = line[p];
        if (EstSeparateur(c)) {
            if (inside)
                AjouterMot(line.substr(start, p - start), tokens, count);
            inside = false;
        } else if (EstMarqueCommentaire(c)) {
            if (inside)
                AjouterMot(line.substr(start, p - start), tokens, count);
            return;
        } else if (!EstMarqueReste(c)) {
            if (!inside)
                start = p;
            if (p == n - 1)
                AjouterMot(line.substr(start), tokens, count);
            inside = true;
        } else {
            if (inside)
                AjouterMot(line.substr(start, p - start), tokens, count);
            if (p + 1 < n)
                AjouterMot(line.substr(p + 1), tokens, count);
            return;
        }
    }
}

size_t fieldBlankAt(std::string_view text, size_t at) {
    assert(at <= text.size());
    if (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        return 1;
    // A UTF-8 lead byte never stands inside another character, so the pair
    // is a no-break space wherever it starts.
    return text.substr(at).starts_with("\xC2\xA0") ? 2 : 0;
}

std::vector<LineField> splitLineFields(std::string_view line) {
    const size_t n = line.size();
    size_t i = 0;
    const auto skipBlanks = [&] {
        for (size_t blank; i < n && (blank = fieldBlankAt(line, i)) > 0;)
            i += blank;
    };
    std::vector<LineField> fields;
    skipBlanks();
    if (i == n)
        return fields;
    for (;;) {
        const size_t start = i;
        while (i < n && fieldBlankAt(line, i) == 0 && line[i] != ',')
            ++i;
        fields.push_back({std::string(line.substr(start, i - start)), start});
        skipBlanks();
        if (i == n)
            return fields;
        if (line[i] == ',') {
            ++i;
            skipBlanks();
            if (i == n) {
                fields.push_back({std::string(), n});
                return fields;
            }
        }
    }
}

}  // namespace zel
