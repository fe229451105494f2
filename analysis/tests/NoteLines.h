#pragma once
// The lines of a piece of calculation note, each ended by CR LF.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel::essai {

inline std::vector<std::string> lignes(const std::string& note) {
    std::vector<std::string> out;
    size_t debut = 0;
    for (size_t fin; (fin = note.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        out.push_back(note.substr(debut, fin - debut));
    EXPECT_EQ(debut, note.size()) << "the note ends in the middle of a line";
    return out;
}

}  // namespace zel::essai
