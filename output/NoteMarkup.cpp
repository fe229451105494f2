#include "output/NoteMarkup.h"

#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>

namespace zel {

std::vector<std::string> lireLignesNote(const std::string& fichierNote) {
    std::vector<std::string> lignes = readTextLines(fichierNote);
    auto marker = std::find_if(lignes.begin(), lignes.end(), [](const std::string& l) {
        return Trim(l) == "#DEBUTRESULTATS";
    });
    if (marker == lignes.end())
        return {};
    return std::vector<std::string>(marker + 1, lignes.end());
}

namespace {

// Characters of parameters each code takes after its code character.
size_t parameterCount(char code) {
    switch (code) {
    case 'T':
    case 'D':
    case 'C': return 2;
    case 'B': return 3;
    default: return 0;
    }
}

// The index after the character that starts at i: a UTF-8 letter is one
// character however many bytes it takes.
size_t apresCaractere(std::string_view ligne, size_t i) {
    ++i;
    while (i < ligne.size() && (static_cast<unsigned char>(ligne[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

}  // namespace

namespace {

// An element of a line as a view of it (see ElementNote).
struct VueElement {
    bool code = false;
    char caractere = 0;
    std::string_view texte, suite;
    bool finDeLigne = false;
};

// Hands each element of a line already trimmed of blanks to `f`, in order.
template <class F>
void parcourirElements(std::string_view ligne, F&& f) {
    size_t i = 0;
    while (i < ligne.size()) {
        VueElement e;
        if (ligne[i] != '\\') {
            size_t end = std::min(ligne.find('\\', i), ligne.size());
            e.texte = ligne.substr(i, end - i);
            i = end;
        } else if (i + 1 == ligne.size()) {
            e.code = true;  // a backslash alone at the end
            i = ligne.size();
        } else {
            e.code = true;
            e.caractere = ligne[i + 1];
            i = apresCaractere(ligne, i + 1);
            const size_t debut = i;
            for (size_t n = parameterCount(e.caractere); n > 0 && i < ligne.size(); --n)
                i = apresCaractere(ligne, i);
            e.texte = ligne.substr(debut, i - debut);
            if (e.caractere == 'D' || e.caractere == 'C' || e.caractere == 'B')
                e.suite = ligne.substr(i);
            if (e.caractere == 'B')
                i = ligne.size();  // nothing after the picture's name is a code
        }
        e.finDeLigne = i >= ligne.size();
        f(e);
    }
}

}  // namespace

std::vector<ElementNote> elementsNote(std::string_view ligne) {
    std::vector<ElementNote> elements;
    parcourirElements(ligne, [&](const VueElement& e) {
        elements.push_back({e.code, e.caractere, std::string(e.texte), std::string(e.suite), e.finDeLigne});
    });
    return elements;
}

std::string codesNote(std::string_view ligne) {
    const size_t first = ligne.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    std::string codes;
    parcourirElements(ligne.substr(first, ligne.find_last_not_of(' ') + 1 - first), [&](const VueElement& e) {
        if (e.code)
            codes += e.caractere;
    });
    return codes;
}

int nombreBlocs(const std::string& ligne) {
    if (ligne.find("\\J") == std::string::npos)
        return 0;
    int count = 0;
    for (const ElementNote& e : elementsNote(Trim(ligne)))
        count += e.code && e.caractere == 'J';
    return count;
}

int finBloc(const std::vector<std::string>& lignes, int apres) {
    const int last = std::min(static_cast<int>(lignes.size()), apres + LignesBlocMax);
    for (int n = apres + 1; n <= last; ++n)
        if (lignes[static_cast<size_t>(n - 1)].find("\\j") != std::string::npos)
            return n;
    return std::max(last, apres);
}

std::vector<EtendueBloc> blocsDeLigne(const std::vector<std::string>& lignes, int ligne) {
    std::vector<EtendueBloc> blocs;
    int end = ligne;
    for (int b = nombreBlocs(lignes.at(static_cast<size_t>(ligne - 1))); b > 0; --b) {
        const int first = end + 1;
        end = finBloc(lignes, end);
        blocs.push_back({first, end});
    }
    return blocs;
}

bool ligneDeBlocDessine(const std::string& ligne) {
    return !Trim(ligne).empty() && ligne.find("\\j") == std::string::npos;
}

bool nommeImage(const ElementNote& e) {
    return e.code && e.caractere == 'B' && e.texte.size() >= 3 && e.suite.starts_with(':');
}

bool ligneDessine(const std::string& ligne) {
    return std::ranges::any_of(elementsNote(Trim(ligne)), [](const ElementNote& e) {
        return e.code ? nommeImage(e) : !Trim(e.texte).empty();
    });
}

std::vector<bool> lignesQuiDessinent(const std::vector<std::string>& lignes) {
    std::vector<bool> dessinent(lignes.size(), false);
    const int count = static_cast<int>(lignes.size());
    for (int n = 1; n <= count;) {
        dessinent[static_cast<size_t>(n - 1)] = ligneDessine(lignes[static_cast<size_t>(n - 1)]);
        int suivante = n + 1;
        for (const EtendueBloc& bloc : blocsDeLigne(lignes, n)) {
            for (int b = bloc.premiere; b <= bloc.derniere; ++b)
                dessinent[static_cast<size_t>(b - 1)] = ligneDeBlocDessine(lignes[static_cast<size_t>(b - 1)]);
            suivante = std::max(suivante, bloc.derniere + 1);
        }
        n = suivante;
    }
    return dessinent;
}

}  // namespace zel
