// The disclaimer's frame, heading and paragraph structure in each language.

#include "driver/Disclaimer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zel {
namespace {

struct Bloc {
    std::string titre;
    std::vector<int> lignesParParagraphe;
};

// Reads the block back: the frame before the heading, the heading, then the
// paragraphs as runs of non-empty lines; the text must end with "\j".
Bloc lire(const std::string& texte) {
    EXPECT_TRUE(texte.ends_with("\r\n\\j")) << "ends with \\j, no line end";
    std::vector<std::string> lignes;
    std::string reste = texte.substr(0, texte.size() - 2);
    for (size_t debut = 0, fin; (fin = reste.find("\r\n", debut)) != std::string::npos;
         debut = fin + 2)
        lignes.push_back(reste.substr(debut, fin - debut));
    const std::vector<std::string> cadre{"\\E", "", "", "\\J"};
    EXPECT_EQ(std::vector<std::string>(lignes.begin(), lignes.begin() + 4), cadre);
    EXPECT_EQ(lignes[5], "");
    EXPECT_EQ(lignes[6], "");
    Bloc bloc{lignes[4], {}};
    int courant = 0;
    for (size_t i = 7; i < lignes.size(); ++i) {
        if (lignes[i].empty()) {
            EXPECT_GT(courant, 0) << "two empty lines in a row at " << i;
            bloc.lignesParParagraphe.push_back(courant);
            courant = 0;
        } else {
            ++courant;
        }
    }
    bloc.lignesParParagraphe.push_back(courant);
    return bloc;
}

Bloc ecrire(const std::string& langue) {
    std::ostringstream note;
    NoteAvertissement(note, langue);
    return lire(note.str());
}

TEST(Disclaimer, HeadingAndLinesPerParagraphInEachLanguage) {
    struct Cas {
        std::string langue, titre;
        std::vector<int> lignes;
    } cas[] = {
        {"F", "AVERTISSEMENT !", {5, 3, 7, 7}},
        {"D", "WARNUNG !", {5, 3, 8, 9}},
        {"E", "\xC2\xA1" "ATENCI\xC3\x93N!", {4, 3, 5, 8}},
        // The English text has no empty line between its third and fourth
        // paragraphs: they read back as one run of 7 + 7 lines.
        {"UK", "WARNING !", {4, 3, 14}},
        {"", "WARNING !", {4, 3, 14}},
        {"NL", "WARNING !", {4, 3, 14}},
        {"f", "WARNING !", {4, 3, 14}},
    };
    for (const Cas& c : cas) {
        const Bloc bloc = ecrire(c.langue);
        EXPECT_EQ(bloc.titre, c.titre) << c.langue;
        EXPECT_EQ(bloc.lignesParParagraphe, c.lignes) << c.langue;
    }
}

TEST(Disclaimer, NoLineBeginsWithMarkupOrSectionMarker) {
    for (const char* langue : {"F", "D", "E", "UK"}) {
        std::ostringstream note;
        NoteAvertissement(note, langue);
        std::istringstream lignes(note.str());
        int n = 0;
        for (std::string l; std::getline(lignes, l); ++n)
            if (n > 3 && !l.empty() && l != "\\j") {
                EXPECT_TRUE(l[0] != '\\' && l[0] != '#') << langue << ": " << l;
            }
    }
}

}  // namespace
}  // namespace zel
