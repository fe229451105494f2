#pragma once
// Splitting a line into tokens at the characters of a separator set chosen by
// a mode: mode 1 for key-and-value lines (blank, "=" and tab separate), mode 2
// for a path, split into its folder names at "/". Outside the set, "!" ends
// the line as a comment and "#" makes the rest of the line one last token.
// The separator set is the state of a tokenizer object: a mode other than 1
// and 2 keeps the set of the previous call.

#include "core/BoundedArray.h"

#include <string>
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

}  // namespace zel
