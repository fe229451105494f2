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
//   field too), and so is an element lost, the first run of numbers too (a
//   record that lost its line "2,1,9,3,3" keeps its title), so a sound
//   neighbour never takes a line of the damaged record;
// - a text line among numbers ("9O", "x3", "2 1") stands for a damaged line
//   of numbers, holding one or more items of its run, but costs more than a
//   number too many, so the next record's title is not taken for it;
// - a line too many after a whole record, a text ("extra", "# comment") or
//   numbers, is a little more than one repair: less than a title and a
//   text in the place of a number, so a stray line after a record is never
//   the next record's title, nor the last record cut short to make it a
//   record; more than a damaged line, so a record cut short after its title
//   and first number is a record, not two lines too many of the one before;
// - a record of its title alone costs one repair and a half: more than a
//   line too many, so a lone line after a whole record is that record's
//   line too many, not a record; less than a title and a text in the
//   place of a number, so a stray line before the first record, or after a
//   damaged one, is a record of its own;
// - a title that is one number (a beam mark) is admitted, but a record that
//   lost its title is read so rather than as titled by its beam type; right
//   after a line of one number, that line is rather its title than the last
//   number of the record before;
// - a title that is a list of numbers ("1,1", "30,0,0") costs a little
//   less than a list short on its line (below): a record that lost its last
//   line, or its last two, is cut short before it (one line lost and that
//   title) rather than completed from it, which costs a list short or lost
//   and a record without its title. Only a title of exactly the numbers the
//   record lacks reads either way. It costs more than an empty title, so
//   that a record's last list (doubled, a blank line after it) is not the
//   title of the next record over the blank line that is that one's title;
// - of two text lines before a record's numbers, the second is its title
//   and the first the line too many of the record before, as a text line
//   right before the numbers of a record began it: a text line costs a
//   little more at the head of a run;
// - a line too many after a title costs three repairs;
// - text lines after a text field (remarks) cost half a repair each, so
//   that a few of them stay lines too many of their record rather than
//   taking its last fields for another record's;
// - a text field holding a number ("0" or "1" on the stud line of a steel
//   beam, which has none) is no damage, but costs a little more than a
//   title of one number, so that a record that lost a line is not read as
//   one that lost its title, its numbers moved on into its text fields; a
//   run over more lines than its count of numbers has taken such a field
//   and the lines after it: each line beyond its count is a line too many;
// - a run's last line that takes up a list begun on a line before, without
//   the comma that continues a list ("1,1" after five of seven factors, or
//   "1" after "1.35,1.5,1.0,1.0,1.5" and "1"), other than a list laid one
//   number a line from its first number, is rather the next record's title
//   or first numbers than the end of that list: read so, it costs more than
//   a title that is a list, so that with the next record then without its
//   title it costs more than a list short and that title; and less than a
//   damaged line, so that a whole record so laid keeps its last line when
//   the record after it, titled with a number, is damaged. A run short of
//   its count inside a list on its last line (five of seven factors) costs
//   a little less than a damaged line, its damage being on that line. So a
//   record short of its last numbers is never completed from the lines of
//   the next one. A run short of a
//   whole list (a line lost) keeps the full cost, so that a record without
//   a title never takes the last list of the record before for its title;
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
constexpr int SansTitre = Dommage;
constexpr int SansTitreApresNombre = 2;
constexpr int TitreVide = 5;
constexpr int CourtDansUneListe = Dommage - 1;
constexpr int TitreListe = CourtDansUneListe - 1;
constexpr int TexteEnTete = 1;
constexpr int LigneEnTrop = Dommage + 1;
constexpr int TitreSeul = Dommage + Dommage / 2;
constexpr int TitreEnTrop = 3 * Dommage;
constexpr int TexteEnTrop = Dommage / 2;
constexpr int NombreEnTexte = 3;
constexpr int SuiteDeListe = Dommage - 1;
constexpr int CoupeDansSuite = Dommage + 1;
// The rules above as inequalities between the readings they compare.
// A stray line after a whole record: its line too many, not a record of
// its own, nor the next record's title (its own title then a text in the
// place of a number).
static_assert(LigneEnTrop < TitreSeul && TitreSeul < TexteParmiNombres + TexteEnTete);
// A record that lost its last line before a record titled with a list:
// that line lost and the title, not the list short on its line (or lost)
// and the next record without its title.
static_assert(Dommage + TitreListe < std::min(CourtDansUneListe, Dommage) + SansTitre);
// Nor completed by the title and the next record's first numbers, that
// record then titled with one of them and short of its first numbers.
static_assert(Dommage + TitreListe < SuiteDeListe + TitreNombre + Dommage);
// A list completed from the next record's title, that record then without
// a title: more than the list short on its line and that title.
static_assert(CourtDansUneListe + TitreListe < SuiteDeListe + SansTitre);
// A whole record whose last line goes on with a list, then a record titled
// with a number that lost a text line: so, not the whole record cut short
// before its last line, that line the next one's title and its title
// number the first of its fields moved up.
static_assert(SuiteDeListe + TitreNombre + Dommage < Dommage + TitreListe + NombreEnTexte);
// An empty title after a record whose last list is doubled, a blank line
// between: that record with a line too many and a blank line, not its
// last list short and the next record titled with the doubled list, a
// blank line after its title.
static_assert(Dommage + Dommage + TitreVide < CourtDansUneListe + TitreListe + Dommage);
// A record cut short after its title and its first number (its first run
// short, the rest missing): a record, not two lines too many of the record
// before.
static_assert(Dommage + Dommage < 2 * LigneEnTrop);
// A record of its title alone: so, not a title whose first run is lost,
// then cut short.
static_assert(TitreSeul < Dommage + Dommage);
// A record that lost its title: no title, not titled by its beam type (a
// text line then among its numbers) nor by its first line of numbers
// (its first run then lost).
static_assert(SansTitre < TitreNombre + TexteParmiNombres &&
              SansTitre < TitreListe + Dommage);
// The lines one element may take: a run of 14 numbers one to a line, with
// room for damage. Beyond it, lines are cut into more records.
constexpr size_t BlocMax = 32;
constexpr int Infini = std::numeric_limits<int>::max() / 4;

// How a state of the cut was reached.
enum class Pas : uint8_t { Aucun, Bloc, SansTitre, Supprime, EnTrop, Fin, Blanche };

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

    // Elements missing at line j (the first run too), then the records that
    // end there: whole, of their title alone, or cut short.
    void fermer(size_t j) {
        for (size_t e = 1; e < elements_; ++e)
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

    // Every element that may begin at line j, and line j too many after a
    // whole record.
    void ouvrir(size_t j) {
        if (cout(j, elements_) < Infini && lignes_[j].sorte != SorteLigne::Blanche)
            passer(j, elements_, j + 1, elements_, cout(j, elements_) + LigneEnTrop, Pas::EnTrop);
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
        return SansTitre + (apresNombre ? SansTitreApresNombre : 0);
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
        const bool uneParLigne = l > a && !debut && listeUneParLigne(element, a, l);
        DerniereLigne d;
        d.suiteDeListe = l > a && !debut && !lignes_[l - 1].continuee && !uneParLigne;
        d.porteLeManque = !derniere.continuee && (debut || uneParLigne);
        return d;
    }

    // True when the list of run [a, ...) that holds the first number of
    // line l is laid one number a line from its first number to line l.
    bool listeUneParLigne(const Element& element, size_t a, size_t l) const {
        size_t debutListe = sommes_[l].nombres - sommes_[a].nombres;
        assert(debutListe < element.nombres);
        while (!element.debutListe[debutListe])
            --debutListe;
        for (size_t i = l;; --i) {
            if (lignes_[i].nombres != 1)
                return false;
            if (sommes_[i].nombres - sommes_[a].nombres <= debutListe)
                return true;
        }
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
