#include "output/ImpressionNote.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "platform/Platform.h"

#include <cassert>
#include <optional>

namespace zel {

namespace {

// A page number of the list: a number, blanks around it allowed, read with
// "." as decimal mark and rounded half to even; nothing when the text is not
// a number or names no page of the note.
std::optional<int> pageDeLaListe(const std::string& piece, int n) {
    const std::string nombre = Trim(piece);
    if (nombre.empty() || nombre.find_first_of(" \t") != std::string::npos)
        return std::nullopt;
    const NumberReading lecture = readLeadingNumber(nombre);
    if (!lecture.whole)
        return std::nullopt;
    const int page = CInt(lecture.value);  // "Overflow" beyond an Integer
    if (page < 1 || page > n)
        return std::nullopt;
    return page;
}

// One group between ";": a range "b - c", single pages separated by blanks,
// or one page.
bool lireGroupe(const std::string& groupe, int n, BoundedArray<int>& pages) {
    const size_t tiret = groupe.find('-');
    if (tiret != std::string::npos) {
        const auto b = pageDeLaListe(groupe.substr(0, tiret), n);
        const auto c = pageDeLaListe(groupe.substr(tiret + 1), n);
        if (!b || !c || *b > *c)
            return false;
        for (int p = *b; p <= *c; ++p)
            pages[p] = 1;
        return true;
    }
    std::string reste = groupe;
    for (size_t blanc = reste.find(' '); blanc != std::string::npos; blanc = reste.find(' ')) {
        const auto page = pageDeLaListe(reste.substr(0, blanc), n);
        if (!page)
            return false;
        pages[*page] = 1;
        reste = Trim(reste.substr(blanc + 1));
    }
    const auto page = pageDeLaListe(reste, n);
    if (!page)
        return false;
    pages[*page] = 1;
    return true;
}

}  // namespace

bool ListeNumeros(const std::string& texte, int n, BoundedArray<int>& PagesAImprimer) {
    std::string t = Trim(texte);
    if (t.empty())
        return false;
    if (n < 1)
        raiseError(ErrorNumber::SubscriptOutOfRange);
    PagesAImprimer.redim(1, n);
    for (;;) {
        const size_t pointVirgule = t.find(';');
        if (!lireGroupe(Trim(t.substr(0, pointVirgule)), n, PagesAImprimer))
            return false;
        if (pointVirgule == std::string::npos)
            return true;
        t = t.substr(pointVirgule + 1);
    }
}

BoundedArray<int> pagesPapierDesPagesEcran(const PagesNote& ecran, const BoundedArray<int>& choisies,
                                           const PagesNote& papier) {
    BoundedArray<int> pages(1, papier.NombrePages);
    for (int e = 1; e <= ecran.NombrePages; ++e) {
        if (choisies[e] == 0)
            continue;
        for (int p = 1; p <= papier.NombrePages; ++p)
            if (papier.TablePages(1, p) <= ecran.TablePages(2, e) &&
                papier.TablePages(2, p) >= ecran.TablePages(1, e))
                pages[p] = 1;
    }
    return pages;
}

NumerotationPapier numerotationPapier(const ChoixImpression& choix, int NombrePages) {
    NumerotationPapier numeros;
    numeros.total = choix.note ? NombrePages : 0;
    if (choix.coupe)
        numeros.pageCoupe = ++numeros.total;
    if (choix.longitudinal)
        numeros.pageLongitudinal = ++numeros.total;
    return numeros;
}

namespace {

// The note pages of the choice, each on its own page of one upright document.
void imprimerNote(SessionImpression& session, const ChoixImpression& choix, const PagesImprimees& pages,
                  int total) {
    const int n = pages.NombrePages;
    bool premiere = true;
    for (int p = 1; p <= n; ++p) {
        if (choix.pages && (*choix.pages)[p] == 0)
            continue;
        if (!premiere)
            session.NewPage();
        premiere = false;
        pages.pageNote(p, total);
        pages.progression(p);
        platform().processEvents();
    }
    if (!premiere)
        session.EndDoc();
}

// One drawing page: its frame as page `page` of `total`, drawn with a 5-pixel pen.
void cadreDessin(SessionImpression& session, int page, int total, EnvironnementPage& env) {
    DrawTarget& cible = session.cible();
    DessinerCadre(cible, toInteger(page), toInteger(total), env);
    cible.setDrawWidth(5);
}

}  // namespace

void imprimerDocuments(SessionImpression& session, const ChoixImpression& choix,
                       const PagesImprimees& pages, EnvironnementPage& env) {
    const int n = pages.NombrePages;
    assert(!choix.pages || choix.pages->upper() == n);
    assert(!choix.coupe || pages.Dessin);
    assert(!choix.longitudinal || pages.DessinLongitudinal);
    const NumerotationPapier numeros = numerotationPapier(choix, n);
    pages.progression(0);
    if (choix.note)
        imprimerNote(session, choix, pages, numeros.total);
    if (!choix.coupe && !choix.longitudinal)
        return;
    // The drawings form a sideways document of their own.
    session.setOrientation(2);
    double zoom = 1;
    if (choix.coupe) {
        cadreDessin(session, numeros.pageCoupe, numeros.total, env);
        pages.Dessin(session.cible(), zoom, pages.abscisseCoupe);
        pages.progression(n + 1);
    }
    if (choix.longitudinal) {
        if (choix.coupe)
            session.NewPage();
        cadreDessin(session, numeros.pageLongitudinal, numeros.total, env);
        zoom = 1;
        pages.DessinLongitudinal(session.cible(), zoom, 0);
        pages.progression(n + 1);
    }
    session.EndDoc();
    session.setOrientation(1);
}

}  // namespace zel
