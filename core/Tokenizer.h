#pragma once
// Splitting a line into tokens at the characters of a separator set chosen by
// a mode: mode 1 for key-and-value lines (blank, "=" and tab separate), mode 2
// for a path, split into its folder names at "/". Outside the set, "!" ends
// the line as a comment and "#" makes the rest of the line one last token.
// The separator set is the state of a tokenizer object: a mode other than 1
// and 2 keeps the set of the previous call.

#include "core/BoundedArray.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class DecoupeurLigne {
public:
    // Sets the separator set for the mode, then splits the line into
    // tokens(1..count). With no token, count is 0 and the array is untouched.
    void DecouperLigne(const std::string& line, int mode, BoundedArray<std::string>& tokens,
                       int& count);

    void DefinirSeparateurs(int mode);
    bool EstSeparateur(char c) const;
    int NombreSeparateurs() const { return static_cast<int>(Separateurs.size()); }

    static bool EstMarqueCommentaire(char c) { return c == '!'; }
    static bool EstMarqueReste(char c) { return c == '#'; }
    // count + 1, the array grown to 1..count keeping its contents, token stored last.
    static void AjouterMot(const std::string& token, BoundedArray<std::string>& tokens, int& count);

private:
    std::vector<char> Separateurs;
};

// The length in bytes of the blank that begins `text` at `at`, 0 for any
// other character: a blank or a tab (1), or a no-break space (U+00A0 in
// UTF-8, 2; the byte 0xA0 of a Windows-1252 line arrives as it). These
// separate the fields of a line and are no part of a field (TrimField). The
// letter "à" (C3 A0) ends in the byte A0 and is no blank.
size_t fieldBlankAt(std::string_view text, size_t at);

// One field of a line of items, where it starts on the line (from 0).
struct LineField {
    std::string text;
    size_t column;
};

// The fields of a line of items as the program's files write them: separated
// by a comma, with or without blanks (fieldBlankAt) around it, or by blanks
// alone. Blanks at either end of the line make no field, so an empty line has
// none; a comma has a field on either side, so "1,,2" and "1,2," hold an empty
// field, which a reader refuses rather than takes for 0. A field never holds
// a blank: "1 2" is two fields, never the 12 a number reading that skips
// blanks would make of it.
std::vector<LineField> splitLineFields(std::string_view line);

}  // namespace zel
