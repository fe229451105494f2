#include "driver/RecordBoundaries.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

namespace zel {

namespace {

// The repairs a cut needs, in tenths of a damaged line. The weights order
// the readings of one stretch of lines, so that:
// - a line damaged in place is one repair wherever it stands (a blank text
//   field too), so a sound neighbour never takes a line of the damaged
//   record;
// - a text line among numbers ("9O", "x3", "2 1") stands for a damaged line
//   of numbers, holding one or more items of its run, but costs more than a
//   number too many, so the next record's title is not taken for it;
// - a title that is one number (a beam mark) is admitted, but a record that
//   lost its title is read so rather than as titled by its beam type; right
//   after a line of one number, that line is rather its title than the last
//   number of the record before;
// - of two text lines before a record's numbers, the second is its title
//   and the first the line too many of the record before, as a text line
//   right before the numbers of a record began it: a text line costs a
//   little more at the head of a run;
// - a record of its title alone, and a line too many after a title, cost
//   three repairs: a lone text line after a record is that record's line
//   too many, not a record;
// - text lines after a text field (remarks) cost half a repair each, so
//   that a few of them stay lines too many of their record rather than
//   taking its last fields for another record's;
// - a text field holding a number ("0" or "1" on the stud line of a steel
//   beam, which has none) is no damage, but costs a little more than a
//   title of one number, so that a record that lost a line is not read as
//   one that lost its title, its numbers moved on into its text fields; a
//   run over more lines than its count of numbers has taken such a field
//   and the lines after it: each line beyond its count is a line too many;
// - a run's last line that takes up a list begun on the line before,
//   without the comma that continues a list ("1,1" after five of seven
//   factors), is rather the next record's title (a beam mark) than the end
//   of that list: read so, it costs more than a damaged line. A run short
//   of its count inside a list on its last line (five of seven factors)
//   costs a little less than a damaged line, its damage being on that
//   line. So a record short of its last numbers is never completed from
//   the title of the next one. One number alone on that line is the rule
//   of a title of one number above. A run short of a whole list (a line
//   lost) keeps the full cost, so that a record without a title never takes
//   the last list of the record before for its title;
// - a record cut short inside a run of numbers, after a whole list of it,
//   costs one repair, as one cut short between its elements (the numbers
//   the run lacks are the cut, no damage of their own), so the lines after
//   a record cut after its deck widths are not another record; and a
//   little more, so that two records cut short side by side are not read
//   as one that lost an element and was cut inside a run. A run that stops
//   inside a list is short on that line, no cut: else the cheap costs
//   above (a remark line, a number in a text field) let a record cut short
//   take the title and first numbers of the next one cut short too.
constexpr int Dommage = 10;
constexpr int TexteParmiNombres = 15;
constexpr int TitreNombre = 1;
constexpr int SansTitreApresNombre = 2;
constexpr int TitreVide = 5;
constexpr int TitreListe = Dommage;  // a list of numbers: a line of a record
constexpr int TexteEnTete = 1;
constexpr int TitreSeul = 3 * Dommage;
constexpr int TitreEnTrop = 3 * Dommage;
constexpr int TexteEnTrop = Dommage / 2;
constexpr int NombreEnTexte = 3;
constexpr int SuiteDeListe = Dommage + 1;
constexpr int CourtDansUneListe = Dommage - 1;
constexpr int CoupeDansSuite = Dommage + 1;
// The lines one element may take: a run of 14 numbers one to a line, with
// room for damage. Beyond it, lines are cut into more records.
constexpr size_t BlocMax = 32;
constexpr int Infini = std::numeric_limits<int>::max() / 4;

// How a state of the cut was reached.
enum class Pas : uint8_t { Aucun, Bloc, SansTitre, Supprime, Fin, Blanche };

// A state's way back: its line is `recul` lines before (a block holds at
// most BlocMax), so that a long file costs a few bytes a state.
struct Trace {
    uint8_t recul = 0;
    uint8_t element = 0;
    Pas pas = Pas::Aucun;
};
static_assert(BlocMax <= UINT8_MAX);

// State (line j, element e): the lines before j cut into records, and the
// record at j holding its elements before e (e = 0: between records, e past
// the last: the record whole). Every transition goes forward by at most
// BlocMax lines, so the costs are kept for the lines j to j + BlocMax only.
class Decoupe {
public:
    Decoupe(const std::vector<SorteLigne>& lignes, const std::vector<ElementEnregistrement>& forme)
        : lignes_(lignes), elements_(forme.size() + 1),
          couts_((BlocMax + 1) * (elements_ + 1), Infini),
          traces_((lignes.size() + 1) * (elements_ + 1)) {
        assert(elements_ < UINT8_MAX);
        for (const ElementEnregistrement& element : forme)
            forme_.push_back(Element(element));
        sommes_.resize(lignes.size() + 1);
        for (size_t i = 0; i < lignes.size(); ++i) {
            Sommes s = sommes_[i];
            const SorteLigne& l = lignes[i];
            s.textes += l.sorte == SorteLigne::Texte;
            s.blanches += l.sorte == SorteLigne::Blanche;
            if (l.sorte == SorteLigne::Nombres)
                s.nombres += l.nombres;
            sommes_[i + 1] = s;
        }
    }

    std::vector<BornesEnregistrement> bornes() {
        const size_t n = lignes_.size();
        cout(0, 0) = 0;
        for (size_t j = 0;; ++j) {
            fermer(j);
            if (j == n)
                break;
            // The costs of line j - 1 are done with: their place is line j + BlocMax's.
            std::fill_n(&cout(j + BlocMax, 0), elements_ + 1, Infini);
            if (lignes_[j].sorte == SorteLigne::Blanche)
                passer(j, 0, j + 1, 0, cout(j, 0), Pas::Blanche);
            ouvrir(j);
        }
        return remonter();
    }

private:
    struct Sommes {
        size_t textes = 0, blanches = 0, nombres = 0;
    };

    // An element after the title: its count of numbers (0 a text line), and
    // where in its run each of its lists begins.
    struct Element {
        explicit Element(const ElementEnregistrement& listes) : debutListe(1, true) {
            for (size_t compte : listes) {
                assert(compte > 0);
                debutListe.resize(debutListe.size() + compte, false);
                debutListe.back() = true;
            }
            nombres = debutListe.size() - 1;
        }
        size_t nombres = 0;
        std::vector<bool> debutListe;  // by the numbers before it in the run
    };

    int& cout(size_t ligne, size_t element) {
        return couts_[(ligne % (BlocMax + 1)) * (elements_ + 1) + element];
    }
    Trace& trace(size_t ligne, size_t element) {
        return traces_[ligne * (elements_ + 1) + element];
    }

    void passer(size_t de, size_t element, size_t a, size_t vers, int c, Pas pas) {
        assert(a >= de && a - de <= BlocMax);
        if (c < cout(a, vers)) {
            cout(a, vers) = c;
            trace(a, vers) = {static_cast<uint8_t>(a - de), static_cast<uint8_t>(element), pas};
        }
    }

    // Elements missing at line j, then the records that end there. A state
    // past the first element has read a line after the title, so that a
    // record cut short holds one.
    void fermer(size_t j) {
        for (size_t e = 2; e < elements_; ++e)
            if (cout(j, e) < Infini)
                passer(j, e, j, e + 1, cout(j, e) + Dommage, Pas::Supprime);
        const auto finir = [&](size_t e, int c) {
            if (cout(j, e) < Infini)
                passer(j, e, j, 0, cout(j, e) + c, Pas::Fin);
        };
        finir(elements_, 0);
        finir(1, TitreSeul);
        for (size_t e = 2; e < elements_; ++e)
            finir(e, Dommage);  // cut short: the elements from e on missing
    }

    // Every element that may begin at line j.
    void ouvrir(size_t j) {
        const size_t fin = std::min(lignes_.size(), j + BlocMax);
        for (size_t e = 0; e < elements_; ++e) {
            const int avant = cout(j, e);
            if (avant == Infini)
                continue;
            for (size_t b = j + 1; b <= fin; ++b) {
                passer(j, e, b, e + 1, avant + coutBloc(e, j, b), Pas::Bloc);
                if (e >= 2 && runEntame(e, j, b))  // the record cut short inside the run
                    passer(j, e, b, 0, avant + CoupeDansSuite, Pas::Fin);
                if (e == 0)  // the title missing: the record begins with its first field
                    passer(j, 0, b, 2, avant + coutSansTitre(j) + coutBloc(1, j, b),
                           Pas::SansTitre);
            }
        }
    }

    int coutSansTitre(size_t j) const {
        const bool apresNombre = j > 0 && lignes_[j - 1].sorte == SorteLigne::Nombres &&
                                 lignes_[j - 1].nombres == 1;
        return Dommage + (apresNombre ? SansTitreApresNombre : 0);
    }

    int coutTitre(const SorteLigne& l) const {
        switch (l.sorte) {
        case SorteLigne::Texte: return 0;
        case SorteLigne::Nombres: return l.nombres == 1 ? TitreNombre : TitreListe;
        case SorteLigne::Blanche: break;
        }
        return TitreVide;
    }

    // True when lines [a, b) are lines of numbers holding whole lists of
    // run e, fewer than its count: the run begun, the record cut short
    // between two of its lists. A run stopping inside a list is short on
    // its last line, a damaged line (coutBloc), not a cut.
    bool runEntame(size_t e, size_t a, size_t b) const {
        const Element& element = forme_[e - 1];
        const size_t nombres = sommes_[b].nombres - sommes_[a].nombres;
        const size_t autres = (sommes_[b].textes - sommes_[a].textes) +
                              (sommes_[b].blanches - sommes_[a].blanches);
        return autres == 0 && nombres < element.nombres && element.debutListe[nombres];
    }

    // Element e (0 the title) on lines [a, b), b > a.
    int coutBloc(size_t e, size_t a, size_t b) const {
        assert(b > a);
        if (e == 0)
            return coutTitre(lignes_[a]) + TitreEnTrop * static_cast<int>(b - a - 1);
        const size_t textes = sommes_[b].textes - sommes_[a].textes;
        const Element& element = forme_[e - 1];
        const size_t compte = element.nombres;
        if (compte == 0) {
            const bool texte = lignes_[a].sorte == SorteLigne::Texte;
            const size_t textesEnTrop = textes - texte;
            return coutTexte(lignes_[a]) + TexteEnTrop * static_cast<int>(textesEnTrop) +
                   Dommage * static_cast<int>(b - a - 1 - textesEnTrop);
        }
        const size_t blanches = sommes_[b].blanches - sommes_[a].blanches;
        const size_t nombres = sommes_[b].nombres - sommes_[a].nombres;
        // The text lines may hold what the lines of numbers lack.
        const bool compteTenu =
            textes == 0 ? nombres == compte : nombres + textes <= compte;
        const int lignesAbimees = TexteParmiNombres * static_cast<int>(textes) +
                                  Dommage * static_cast<int>(blanches) +
                                  (lignes_[a].sorte == SorteLigne::Texte ? TexteEnTete : 0);
        if (textes > 0 || blanches > 0)
            return lignesAbimees + (compteTenu ? 0 : Dommage);
        const DerniereLigne derniere = derniereLigne(element, a, b);
        if (nombres == compte)
            return derniere.suiteDeListe ? SuiteDeListe : 0;
        if (b - a > compte)  // more lines than numbers to hold: each line beyond is one too many
            return Dommage * static_cast<int>(b - a - compte);
        const bool courtDansUneListe = nombres < compte && !element.debutListe[nombres] &&
                                       derniere.porteLeManque;
        return courtDansUneListe ? CourtDansUneListe : Dommage;
    }

    // A text field on line l.
    static int coutTexte(const SorteLigne& l) {
        switch (l.sorte) {
        case SorteLigne::Texte: return 0;
        case SorteLigne::Nombres: return NombreEnTexte;
        case SorteLigne::Blanche: break;
        }
        return Dommage;
    }

    // How the last line of a run of lines of numbers stands among its lists.
    struct DerniereLigne {
        // It goes on with a list begun on the line before, which ends in no
        // comma, other than as one number after one number (a list laid
        // one number a line).
        bool suiteDeListe = false;
        // Ending in no comma, it begins a list, or holds one number after a
        // line of one number: a run that ends on it inside a list is short
        // on this line.
        bool porteLeManque = false;
    };
    DerniereLigne derniereLigne(const Element& element, size_t a, size_t b) const {
        const size_t l = b - 1;
        const SorteLigne& derniere = lignes_[l];
        assert(derniere.sorte == SorteLigne::Nombres && lignes_[a].sorte == SorteLigne::Nombres);
        const size_t deja = sommes_[l].nombres - sommes_[a].nombres;
        const bool debut = deja >= element.nombres || element.debutListe[deja];
        const bool uneParLigne =
            l > a && derniere.nombres == 1 && lignes_[l - 1].nombres == 1;
        DerniereLigne d;
        d.suiteDeListe = l > a && !debut && !lignes_[l - 1].continuee && !uneParLigne;
        d.porteLeManque = !derniere.continuee && (debut || uneParLigne);
        return d;
    }

    std::vector<BornesEnregistrement> remonter() {
        std::vector<BornesEnregistrement> bornes;
        size_t j = lignes_.size(), e = 0, fin = j;
        while (j != 0 || e != 0) {
            const Trace t = trace(j, e);
            assert(t.pas != Pas::Aucun);
            if (t.pas == Pas::Fin)
                fin = j;
            j -= t.recul;
            e = t.element;
            if (e == 0 && (t.pas == Pas::Bloc || t.pas == Pas::SansTitre))
                bornes.push_back({j, fin, t.pas == Pas::Bloc});
        }
        std::reverse(bornes.begin(), bornes.end());
        return bornes;
    }

    const std::vector<SorteLigne>& lignes_;
    std::vector<Element> forme_;
    size_t elements_;  // the title and the elements of `forme_`
    std::vector<Sommes> sommes_;  // of the lines before each line
    std::vector<int> couts_;      // of the lines j to j + BlocMax, by line modulo BlocMax + 1
    std::vector<Trace> traces_;
};

}  // namespace

std::vector<BornesEnregistrement> DecouperEnregistrements(
    const std::vector<SorteLigne>& lignes, const std::vector<ElementEnregistrement>& forme) {
    assert(!forme.empty() && NombresElement(forme.front()) > 0);
    return Decoupe(lignes, forme).bornes();
}

size_t NombresElement(const ElementEnregistrement& element) {
    size_t nombres = 0;
    for (size_t compte : element)
        nombres += compte;
    return nombres;
}

}  // namespace zel
