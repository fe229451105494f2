#include "output/NoteRenderer.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextWrap.h"
#include "output/Decalages.h"
#include "output/NoteMarkup.h"
#include "platform/Platform.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>

namespace zel {

namespace {

constexpr int InvalidPicture = 481;  // the old platform's "Invalid picture"

// A picture named in the note is a bare file name of the installation folder.
bool bareFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

// An unsigned little-endian number of `bytes` bytes.
uint32_t littleEndian(const unsigned char* at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

// True when the file is a bitmap whose header declares no width or no
// height: such a picture takes no room (the picture reader refuses it).
bool emptyBitmap(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char h[26] = {};
    if (!file.read(reinterpret_cast<char*>(h), sizeof h) || h[0] != 'B' || h[1] != 'M')
        return false;
    if (littleEndian(h + 14, 4) == 12)  // the old core header: 16-bit sizes
        return littleEndian(h + 18, 2) == 0 || littleEndian(h + 20, 2) == 0;
    return littleEndian(h + 18, 4) == 0 || littleEndian(h + 22, 4) == 0;
}

// Keeps the font of a surface and puts it back.
class FontKeeper {
public:
    explicit FontKeeper(DrawTarget& cible) : cible_(cible), font_(cible.font()) {}
    ~FontKeeper() { cible_.setFont(font_); }
    FontKeeper(const FontKeeper&) = delete;
    FontKeeper& operator=(const FontKeeper&) = delete;

private:
    DrawTarget& cible_;
    FontAttributes font_;
};

// A text without its trailing blanks, which take no room at a line's end.
std::string_view sansBlancsFinaux(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Twips of slack in the comparisons of a position with a measured width.
constexpr double Tolerance = 1;

// The narrowest a text is condensed to keep to its column: below it the
// letters no longer read as the note's typeface, and the text is laid out
// another way (started at a free tab to its left, or carried on).
constexpr double CondensationMin = 0.8;

// The note's tab grid, in percent of the width: a text that has no room at
// its own stop may start at a free stop of the grid to its left.
constexpr int PasTabulation = 5;

// Two headings side by side (a bold text after a bold text, as the captions
// of a table's columns) keep two thirds of an em between them, 6 points at 9:
// a blank alone lets two bold words read as one heading.
constexpr double EcartTitresEnCadratins = 2.0 / 3;

// The clearance a raised or lowered text keeps from the ink of the lines
// around it: a twentieth of a line `ligne` high. A screen picture lays each
// text's letters on whole pixel rows `pixel` high, from its baseline rounded
// to the nearest row, which moves two inks a gap g apart to more than g - 1
// rows apart: there the clearance is that twentieth rounded up to whole
// rows, which keeps as many clear rows between them, one at least. On paper
// (`pixel` 0) the letters stand where they are put.
double blancDecale(double ligne, double pixel) {
    assert(ligne > 0 && pixel >= 0);
    const double blanc = ligne / 20;
    return pixel > 0 ? std::ceil(blanc / pixel) * pixel : blanc;
}

// The stretch that narrows a text `natural` wide (from the point that stays)
// into `room`, the room that leaves its gap before what follows it: 1 when it
// fits or narrowing cannot help; 0 when even the narrowest does not fit.
double condensation(double room, double natural) {
    if (natural <= room || natural <= 0)
        return 1;
    const double f = room / natural;
    return f >= CondensationMin ? f : 0;
}

// The drawing of one page: the surface, the note lines and the state that
// lasts for the page (line counter, vertical shift, overline).
//
// A note line keeps to its tab grid on every surface, whatever the width of
// its letters there: the texts between two positions of the line (a tab stop
// and the next one, a label and the figure aligned after it) are drawn
// condensed when their ink would otherwise run into the next text, or past
// the frame's inner side, so that they end a blank's width before it (two
// headings side by side the wider gap of EcartTitresEnCadratins). A text
// that starts at its tab stop (or at the line's start) is narrowed towards the
// start of its ink; a text aligned on a position (\D, \C) that would start
// over the ink before it is narrowed towards that position instead. Blanks draw
// nothing and take no room, so the padding of an aligned figure and the
// blanks after a label never count as ink.
//
// When even the narrowest condensing does not leave that gap, a text at a tab
// stop starts at the nearest free stop of the tab grid to its left where it
// has room; otherwise the text whose ink would start less than its gap after
// where the ink of the line ends goes on the next line at its position, and a
// text that would pass the frame goes on at its column on the next line, cut
// at a blank.
// Measuring only follows the same layout without drawing and counts the lines
// each note line takes, a picture's height included.
class PageDrawing {
public:
    PageDrawing(DrawTarget& cible, const std::vector<std::string>& lignes, int last,
                const ReglagesPage& reglages, bool mesure = false)
        : cible_(cible), lignes_(lignes), last_(last), reglages_(reglages),
          base_(reglages.base), margeX_(reglages.margeX), mesure_(mesure),
          lignesAjoutees_(lignes.size() + 1, 0) {}

    // Draws the lines first..last of the page, from the state the lines
    // before it leave in effect: every text is drawn as the note's codes set
    // it read from the note's first line, wherever its pages end. The raised
    // and lowered texts are weighed against the ink of the lines around them,
    // which a layout of the page that draws nothing finds first.
    void draw(int first) {
        const EtatReporte etat = reprendreCodes(first);
        if (!mesure_ && (etat.sens != 0 || decalagesDansLaPage(first)))
            decalages_ = decalagesDeLaPage(first, etat);
        drawLines(first, etat);
    }

    // Lines of the page added to note line n (1-based) by the layout.
    int lignesAjoutees(int n) const { return lignesAjoutees_[static_cast<size_t>(n)]; }

private:
    // The ink of a page laid out without drawing, and its raised and
    // lowered texts.
    struct EncreDePage {
        std::vector<EncreMot> mots;
        std::vector<Decalage> decalages;
    };

    // What the codes before a page leave in effect besides the surface's
    // font: the overline, and a raised (-1) or lowered (+1) text going on,
    // with the height of "X" its shift was measured on.
    struct EtatReporte {
        bool surligne = false;
        double sens = 0, ligne = 0;
    };

    // Sets the surface's font as the codes of note lines 1 to first - 1 leave
    // it, from the frame's font without underline (the codes of a fitted
    // block's lines are text), and returns the rest of their state.
    EtatReporte reprendreCodes(int first) {
        cible_.setFontUnderline(false);
        EtatReporte etat;
        bool decale = false;
        for (int line = 1; line < first;) {
            const std::string& text = lignes_[static_cast<size_t>(line - 1)];
            if (text.find('\\') != std::string::npos)
                for (const char code : codesNote(text))
                    reprendreCode(code, etat, decale);
            const std::vector<EtendueBloc> blocs = blocsDeLigne(lignes_, line);
            line = (blocs.empty() ? line : blocs.back().derniere) + 1;
        }
        return etat;
    }

    void reprendreCode(char code, EtatReporte& etat, bool& decale) {
        switch (code) {
        case 'U':
        case 'u': etat.surligne = code == 'U'; break;
        case '+':
        case '-':
            etat.sens = code == '+' ? -1 : 1;
            etat.ligne = cible_.textHeight("X");
            break;
        case '=':
        case 'N':
        case 'n': etat.sens = 0; break;
        default: break;
        }
        policeDuCode(code, decale);
    }

    // Whether a line of the page raises or lowers a text.
    bool decalagesDansLaPage(int first) const {
        const int last = std::min(last_, static_cast<int>(lignes_.size()));
        for (int n = std::max(first, 1); n <= last; ++n) {
            const std::string& line = lignes_[static_cast<size_t>(n - 1)];
            if (line.find("\\+") != std::string::npos || line.find("\\-") != std::string::npos)
                return true;
        }
        return false;
    }

    // The shift of each raised or lowered text of the page, in its order,
    // from the page laid out on the surface as it is now; the surface's pen
    // and font are left as they were.
    std::vector<double> decalagesDeLaPage(int first, const EtatReporte& etat) {
        const FontAttributes font = cible_.font();
        const double x = cible_.currentX(), y = cible_.currentY();
        EncreDePage encre;
        PageDrawing releve(cible_, lignes_, last_, reglages_, true);
        releve.encre_ = &encre;
        releve.drawLines(first, etat);
        cible_.setFont(font);
        cible_.setCurrentX(x);
        cible_.setCurrentY(y);
        return decalagesAvecPlace(encre.decalages, encre.mots);
    }

    void drawLines(int first, const EtatReporte& etat) {
        k_ = first - 1;
        hautDePage_ = first > 1;
        overline_ = etat.surligne;
        if (etat.sens != 0)
            decaler(etat.sens, etat.ligne);
        continueBlocks(first);
        const int count = static_cast<int>(lignes_.size());
        while (k_ < last_ && k_ < count) {
            ++k_;
            drawNoteLine();
        }
    }

    // Note line k_. At the top of a page past the note's first, before
    // anything is drawn on it, a line that draws nothing (blank, codes alone,
    // and the blank lines a fitted block opens with) takes no room, as the
    // page cut counts it: its codes take effect and the page's first text
    // stands on its first line.
    void drawNoteLine() {
        const std::string& line = lignes_[static_cast<size_t>(k_ - 1)];
        if (hautDePage_ && ligneDessine(line))
            hautDePage_ = false;
        const double y = cible_.currentY(), d = d_;
        drawLine(line);
        if (hautDePage_)
            cible_.setCurrentY(y + d_ - d);  // a shift it began goes on
    }

    // A page that opens inside fitted blocks of an earlier line draws its
    // piece of them first, fitted on its own.
    void continueBlocks(int first) {
        for (int line = 1; line < first;) {
            const std::vector<EtendueBloc> blocs = blocsDeLigne(lignes_, line);
            const int unitEnd = blocs.empty() ? line : blocs.back().derniere;
            if (unitEnd >= first) {
                for (const EtendueBloc& b : blocs) {
                    const int from = std::max(b.premiere, first);
                    const int to = std::min(b.derniere, last_);
                    if (from <= to) {
                        drawFitted(from, to);
                        k_ = to;
                    }
                }
                return;
            }
            line = unitEnd + 1;
        }
    }

    void drawLine(const std::string& raw) {
        const std::string line = Trim(raw);
        cible_.setCurrentX(2 * margeX_);
        colonne_ = 2 * margeX_;
        ecrit_ = false;
        if (line.empty()) {
            ecrire("", true);
            return;
        }
        const std::vector<ElementNote> elements = elementsNote(line);
        cible_.setFontStretch(1);
        placerTexte(elements, 0, 2 * margeX_, 2 * margeX_);
        for (size_t i = 0; i < elements.size(); ++i) {
            const ElementNote& e = elements[i];
            if (!e.code) {
                drawRun(e.texte, e.finDeLigne);
                continue;
            }
            applyCode(elements, i);
            // A line that ends with a code is ended by a blank. A backslash
            // alone at the end does the same, so that no line is drawn over
            // the next one.
            if (e.caractere != 'B' && e.finDeLigne) {
                cible_.setFontStretch(1);
                ecrire(" ", true);
            }
        }
        cible_.setFontStretch(1);
    }

    static bool positionne(const ElementNote& e) {
        return e.code && (e.caractere == 'T' || e.caractere == 'D' || e.caractere == 'C');
    }

    // Width of the blanks a text starts with, in the current font.
    double blancsDeTete(const std::vector<ElementNote>& elements, size_t i) {
        if (i >= elements.size() || elements[i].code)
            return 0;
        const std::string_view text = elements[i].texte;
        return cible_.textWidth(text.substr(0, std::min(text.find_first_not_of(' '), text.size())));
    }

    // Where the text from elements[i] on ends, once laid out from x in the
    // current font up to the next position of the line (or its end): its last
    // letter's advance, which the next text keeps a blank clear of, and its
    // ink, which may lean further (an italic) and stays inside the frame; x
    // itself when it has no ink. Whether its first and its last letters are
    // bold. The font is changed by the codes on the way, as drawing would.
    struct FinTexte {
        double avance, encre;
        bool grasDebut = false, grasFin = false;
    };
    FinTexte finEncreJusquaPosition(const std::vector<ElementNote>& elements, size_t& i, double x) {
        FinTexte fin{x, x};
        bool encre = false;
        bool decale = decalageEnCours_ >= 0;
        for (; i < elements.size() && !positionne(elements[i]); ++i) {
            const ElementNote& e = elements[i];
            if (e.code) {
                if (e.caractere == 'B' || e.caractere == 'J')
                    break;
                policeDuCode(e.caractere, decale);
                continue;
            }
            const std::string_view inked = sansBlancsFinaux(e.texte);
            if (!inked.empty()) {
                const bool gras = cible_.font().bold;
                fin = {x + cible_.textWidth(inked), x + cible_.inkWidth(inked), encre ? fin.grasDebut : gras, gras};
                encre = true;
            }
            x += cible_.textWidth(e.texte);
        }
        return fin;
    }

    // Whether the first letters of the text from elements[i] on, in the
    // current font, are bold; the font is left as the codes on the way set it.
    bool grasAuDebut(const std::vector<ElementNote>& elements, size_t i) {
        bool decale = decalageEnCours_ >= 0;
        for (; i < elements.size(); ++i) {
            const ElementNote& e = elements[i];
            if (!e.code) {
                if (e.texte.find_first_not_of(' ') != std::string::npos)
                    break;
            } else if (e.caractere == 'B' || e.caractere == 'J') {
                break;
            } else {
                policeDuCode(e.caractere, decale);
            }
        }
        return cible_.font().bold;
    }

    // The gap a text keeps before the text after it on its line, in the
    // current font: a blank, or between two headings (both bold) the
    // headings' gap, an em being the width of an em dash.
    double ecartEntre(bool grasAvant, bool grasApres) {
        const double blanc = cible_.textWidth(" ");
        return grasAvant && grasApres ? std::max(blanc, EcartTitresEnCadratins * cible_.textWidth("\u2014"))
                                      : blanc;
    }

    // The pen for an aligned text (\D, \C) in the current font: its width up
    // to \t ends at the position (\D) or is centred on it (\C); never left of
    // the line's start.
    double positionAlignee(const ElementNote& e) {
        const double w = roundHalfEven(LongChaine(e.suite, cible_, reglages_.policeNormale));
        return std::max(2 * margeX_, atPercent(e.texte) - (e.caractere == 'D' ? w : w / 2));
    }

    // Where the ink of the next position's text starts, for a text whose
    // elements end at `suivant`, in the current font; the frame's inner side
    // for the last text of the line.
    double debutEncreSuivant(const std::vector<ElementNote>& elements, size_t suivant) {
        if (suivant >= elements.size() || !positionne(elements[suivant]))
            return limite();
        const ElementNote& p = elements[suivant];
        const double x = p.caractere == 'T' ? atPercent(p.texte) : positionAlignee(p);
        return std::min(limite(), x + blancsDeTete(elements, suivant + 1));
    }

    // Places the text of one position of the line, the elements from i up to
    // the next position: drawn unchanged it would start at x, and `ancre` is
    // the point that stays where it is when it is condensed (its ink's start
    // at a tab stop, its end when right-aligned, its middle when centred). The
    // stretch is the largest that keeps its ink its gap clear of the ink
    // before it and of the next text (a blank, or the headings' gap), or
    // inside the frame. A text at tab stop `tab` (percent; negative for an
    // aligned text) that not even the narrowest letters fit before the next
    // text of the line starts at the nearest stop of the grid to its left
    // where they do, when the line is free there; the line's last text is
    // carried on instead. A side that is still not cleared sets no stretch:
    // the moves on to the next line take it over.
    void placerTexte(const std::vector<ElementNote>& elements, size_t i, double ancre, double x,
                     double tab = -1) {
        const double tete = blancsDeTete(elements, i);
        const FontAttributes font = cible_.font();
        size_t suivant = i;
        const FinTexte fin = finEncreJusquaPosition(elements, suivant, x);
        const bool derniere = suivant >= elements.size() || !positionne(elements[suivant]);
        const double finEncre = derniere ? fin.encre : fin.avance;
        const double butee = debutEncreSuivant(elements, suivant);
        const bool suivantGras = !derniere && grasAuDebut(elements, suivant + 1);
        cible_.setFont(font);
        // The frame's limit holds its blank already.
        const double ecart = derniere ? 0 : ecartEntre(fin.grasFin, suivantGras);
        // The gap after the ink before it, which the drawing keeps too.
        ecartAvant_ = ecartEntre(finGras_, fin.grasDebut);

        double droite = condensation(butee - ecart - ancre, finEncre - ancre);
        if (droite == 0 && tab > 0 && !derniere) {
            if (const std::optional<Depart> d = tabLibre(tab, tete, finEncre - ancre, butee - ecart)) {
                x = d->x;
                ancre = x + tete;
                droite = d->stretch;
            }
        }
        const double debutEncre = x + tete;
        const double gauche = ecrit_ ? condensation(ancre - finEncre_ - ecartAvant_, ancre - debutEncre) : 1;
        double f = std::min(droite, gauche);
        if (f == 0)  // one side or both cannot be cleared
            f = std::max(droite, gauche) > 0 ? std::max(droite, gauche) : 1;
        if (f != 1)
            cible_.setFontStretch(f);
        placer(ancre - f * (ancre - x));
    }

    // The nearest stop of the tab grid left of stop `tab` (percent) from which
    // a text whose ink, after `tete` of blanks, is `largeur` wide fits before
    // `fin` at the narrowest condensing or wider, with the line free there (its
    // gap clear of the ink before it, inside the line's start): the pen and
    // the stretch; none when no stop is.
    struct Depart {
        double x, stretch;
    };
    std::optional<Depart> tabLibre(double tab, double tete, double largeur, double fin) {
        for (int stop = (static_cast<int>(std::ceil(tab)) - 1) / PasTabulation * PasTabulation; stop >= 0;
             stop -= PasTabulation) {
            const double x = cible_.totalWidth() * stop / 100;
            if (x < 2 * margeX_ - Tolerance || (ecrit_ && x + tete < finEncre_ + ecartAvant_))
                return std::nullopt;
            const double f = condensation(fin - (x + tete), largeur);
            if (f > 0)
                return Depart{x, f};
        }
        return std::nullopt;
    }

    // Writes a text at the pen, or, when measuring, only moves the pen as
    // writing it would.
    void ecrire(std::string_view text, bool lineEnd) {
        if (encre_)
            releverTexte(text);
        if (!mesure_) {
            cible_.print(text, lineEnd);
            return;
        }
        if (lineEnd) {
            cible_.setCurrentX(0);
            cible_.setCurrentY(cible_.currentY() + cible_.textHeight(text));
        } else {
            cible_.setCurrentX(cible_.currentX() + cible_.textWidth(text));
        }
    }

    // The right end of a line's ink: a blank inside the inner side of the
    // frame's right line.
    double limite() {
        return cible_.scaleWidth() - margeX_ - demiTraitCadre(cible_) - cible_.textWidth(" ");
    }

    // Goes on with the note line on the next line of the page, at x.
    void ligneSuivante(double x) {
        cible_.setCurrentY(cible_.currentY() + cible_.textHeight("X"));
        cible_.setCurrentX(x);
        ecrit_ = false;
        ++lignesAjoutees_[static_cast<size_t>(k_)];
    }

    // Goes on with the note line on the next line of the page, at its column.
    void nouvelleLigne() { ligneSuivante(colonne_); }

    // The pen to x, a tab stop or an aligned position. Whether what follows
    // has room there is known once its ink is (see drawRun).
    void placer(double x) {
        cible_.setCurrentX(x);
        colonne_ = std::max(x, 2 * margeX_);
    }

    // The end of the longest piece of the run, cut at a blank, that fits
    // from x before the frame; npos when not even its first word does.
    size_t coupure(const std::string& run, double x) {
        size_t best = std::string::npos;
        for (size_t blank = run.find(' '); blank != std::string::npos; blank = run.find(' ', blank + 1)) {
            const std::string_view piece = sansBlancsFinaux(std::string_view(run).substr(0, blank));
            if (piece.empty())
                continue;
            if (x + cible_.inkWidth(piece) > limite() + Tolerance)
                break;
            best = blank;
        }
        return best;
    }

    void drawRun(const std::string& text, bool lineEnd) {
        // A run whose ink would start left of where the line's ink ends, or a
        // text that would start less than its gap after it, goes on the next
        // line, at the same position: its stop or alignment.
        const size_t ink = text.find_first_not_of(' ');
        if (ecrit_ && ink != std::string::npos &&
            cible_.currentX() + cible_.textWidth(std::string_view(text).substr(0, ink)) <
                finEncre_ + ecartAvant_ - Tolerance)
            ligneSuivante(cible_.currentX());
        std::string run = text;
        for (;;) {
            const double x = cible_.currentX();
            if (x + cible_.inkWidth(sansBlancsFinaux(run)) <= limite() + Tolerance)
                break;
            size_t cut = coupure(run, x);
            if (cut == std::string::npos) {
                if (ecrit_) {  // the run starts on the next line
                    nouvelleLigne();
                    continue;
                }
                if (x > 2 * margeX_ + Tolerance) {  // from the line's start
                    colonne_ = 2 * margeX_;
                    cible_.setCurrentX(colonne_);
                    continue;
                }
                cut = run.find(' ', run.find_first_not_of(' '));  // a word wider than the page
                if (cut == std::string::npos)
                    break;
            }
            segment(run.substr(0, cut), false);
            const size_t next = run.find_first_not_of(' ', cut);
            if (next == std::string::npos) {
                run.clear();
                break;
            }
            run.erase(0, next);
            nouvelleLigne();
        }
        segment(run, lineEnd);
    }

    void segment(const std::string& run, bool lineEnd) {
        const double x = cible_.currentX();
        const double y = cible_.currentY();
        const double width = cible_.textWidth(run);
        ecrire(run, lineEnd);
        if (overline_ && !mesure_)
            cible_.line(x, y, x + width, y);
        if (overline_ && encre_) {
            const double trait = cible_.penWidthTwips(cible_.drawWidth()) / 2;
            releverEncre(x, x + width, y - trait, y + trait);
        }
        const std::string_view inked = sansBlancsFinaux(run);
        if (!inked.empty()) {
            ecrit_ = true;
            finEncre_ = x + cible_.textWidth(inked);
            finGras_ = cible_.font().bold;
            ecartAvant_ = 0;  // the runs after it go on the same text
        }
    }

    // \+ (direction -1) and \- (+1): the pen up or down by a third of the
    // line, the size 2 points smaller; a text with less room than that moves
    // as far as keeps its ink clear (blancDecale) of the ink of the lines
    // above (raised) or below (lowered) where they share its width, as the
    // layout of the page found it (output/Decalages.h). Only the pen's rise
    // changes: the lines and the page breaks stay as they are.
    void shift(double direction) {
        const double ligne = cible_.textHeight("X");
        cible_.setFontSize(base_ - 2);
        decaler(direction, ligne);
    }

    // The pen moved for a raised or lowered text, `ligne` the height of "X"
    // before its size was lowered.
    void decaler(double direction, double ligne) {
        const size_t n = decalagesVus_++;
        double d = direction * ligne / 3;
        if (encre_)
            encre_->decalages.push_back({direction, cible_.currentY() - d_, ligne / 3, blancDecale(ligne, pixel())});
        else if (n < decalages_.size())
            d = decalages_[n];
        decalageEnCours_ = static_cast<int>(n);
        d_ = d;
        cible_.setCurrentY(cible_.currentY() + d_);
    }

    // The ink of a text written at the pen, for the layout of the page: its
    // letters' top and foot, held over the whole text, from the pen to the
    // end of its advance or of its ink, whichever is further, on its line as
    // drawn with no shift.
    void releverTexte(std::string_view text) {
        const DrawTarget::Encre e = cible_.encre(text);
        if (e.bas <= e.haut)
            return;
        const double x = cible_.currentX(), y = cible_.currentY();
        const double fin = std::max(cible_.textWidth(text), cible_.inkWidth(sansBlancsFinaux(text)));
        releverEncre(x, x + fin, y + e.haut, y + e.bas);
    }

    // A piece of ink drawn from (x0, haut) to (x1, bas) at the pen's line.
    void releverEncre(double x0, double x1, double haut, double bas) {
        const double ligne = cible_.currentY() - d_;
        encre_->mots.push_back({x0, x1, ligne, haut - d_, bas - d_, decalageEnCours_});
    }

    // The height of a pixel row of a screen picture, as wide as the line of
    // a one-pixel pen (its pixels are square); 0 on paper.
    double pixel() const { return cible_.isPrinter() ? 0 : cible_.penWidthTwips(1); }

    // The pen back on the line; the size is set back by policeDuCode.
    void endShift() {
        cible_.setCurrentY(cible_.currentY() - d_);
        d_ = 0;
        decalageEnCours_ = -1;
    }

    // x at nn / 100 of the whole width of the surface.
    double atPercent(const std::string& nn) const { return cible_.totalWidth() * Val(nn) / 100; }

    // The font a code sets: bold, italic, underline, font name, and the
    // size of a superscript or subscript and back; `decale` tells whether a
    // shift is in effect, and follows the code. A measure that follows the
    // codes without drawing uses it alone.
    void policeDuCode(char code, bool& decale) {
        switch (code) {
        case 'G': cible_.setFontBold(true); break;
        case 'g': cible_.setFontBold(false); break;
        case 'I': cible_.setFontItalic(true); break;
        case 'i': cible_.setFontItalic(false); break;
        case 'L': cible_.setFontUnderline(true); break;
        case 'l': cible_.setFontUnderline(false); break;
        case 'P': cible_.setFontName(reglages_.policeSymbole); break;
        case 'p':
            cible_.setFontName(reglages_.policeNormale);
            cible_.setFontSize(base_);
            break;
        case '+':
        case '-':
            cible_.setFontSize(base_ - 2);
            decale = true;
            break;
        case '=':
            if (decale)
                cible_.setFontSize(base_);
            decale = false;
            break;
        case 'N':
        case 'n':
            cible_.setFontItalic(false);
            cible_.setFontBold(false);
            cible_.setFontName(reglages_.policeNormale);
            if (decale)
                cible_.setFontSize(base_);
            decale = false;
            break;
        default: break;
        }
    }

    void applyCode(const std::vector<ElementNote>& elements, size_t i) {
        const ElementNote& e = elements[i];
        bool decale = decalageEnCours_ >= 0;
        switch (e.caractere) {
        case 'U': overline_ = true; break;
        case 'u': overline_ = false; break;
        case '+': shift(-1); break;
        case '-': shift(+1); break;
        case '=':
        case 'N':
        case 'n':
            policeDuCode(e.caractere, decale);
            endShift();
            break;
        case 'T': {
            cible_.setFontStretch(1);
            // Narrowed from its ink's start, which the text before it was
            // fitted to clear: its leading blanks narrow with it.
            const double x = atPercent(e.texte);
            placerTexte(elements, i + 1, x + blancsDeTete(elements, i + 1), x, Val(e.texte));
            break;
        }
        case 'D':
        case 'C': {
            // The run up to \t is measured on the surface it is drawn on.
            cible_.setFontStretch(1);
            const double x = positionAlignee(e);
            placerTexte(elements, i + 1, x > 2 * margeX_ ? atPercent(e.texte) : x, x);
            break;
        }
        // A picture (or the error text in its place) and a fitted block
        // are not part of a condensed text before them.
        case 'B':
            cible_.setFontStretch(1);
            drawPicture(e);
            break;
        case 'J':
            cible_.setFontStretch(1);
            readBlock();
            break;
        default: policeDuCode(e.caractere, decale); break;
        }
    }

    // \B fff:name: the picture at fff / 100 of the shorter side of the
    // surface, centred across it, from the pen's y down. Measuring reads only
    // the picture's size and counts the lines of the page its height takes.
    void drawPicture(const ElementNote& e) {
        if (!nommeImage(e))
            return;
        const double t = Val(e.texte) / 100;
        const std::string name = Trim(e.suite.substr(1));
        const std::string path = reglages_.repInstallation + name + ".BMP";
        if (!bareFileName(name) || !FichierExiste(path)) {
            ecrire("<Error: image " + path + " not found.>", true);
            return;
        }
        if (emptyBitmap(path))
            return;
        QImage picture;
        QSize size;
        if (mesure_) {
            size = QImageReader(QString::fromStdString(path)).size();
        } else {
            picture = QImage(QString::fromStdString(path));
            size = picture.size();
        }
        if (size.width() <= 0 || size.height() <= 0) {
            if (mesure_)
                return;  // the drawing reports it
            throw RuntimeError(InvalidPicture, "Invalid picture");
        }
        const double s = std::min(cible_.scaleWidth(), cible_.scaleHeight());
        const double x0 = s * (1 - t) / 2;
        const double x1 = s * (1 + t) / 2;
        const double y0 = cible_.currentY();
        const double height = (x1 - x0) * size.height() / size.width();
        if (encre_)
            releverEncre(x0, x1, y0, y0 + height);
        if (mesure_)
            lignesAjoutees_[static_cast<size_t>(k_)] += lignesImage(height);
        else
            cible_.paintPicture(picture, x0, y0, x1 - x0, height);
        cible_.setCurrentY(y0 + height);
    }

    // The lines of the page a picture this high takes beyond its own note
    // line; the lines after it start where it ends.
    int lignesImage(double height) {
        const double lignes = height / cible_.textHeight("X");
        return std::max(0, static_cast<int>(std::ceil(lignes - 1e-9)) - 1);
    }

    // \J: the following lines up to the block's end (or the page's last
    // line, when the block goes on over the next page), drawn fitted.
    void readBlock() {
        const int end = std::min(finBloc(lignes_, k_), std::max(last_, k_));
        if (!mesure_ || encre_)
            drawFitted(k_ + 1, end);
        k_ = end;
    }

    // Lines first..last as plain text at the largest size from 20 down to 5
    // at which the widest fits in the inner width less 4 MargeX (4 when none
    // fits); a line holding \j and those after it are measured, not drawn.
    void drawFitted(int first, int last) {
        const double size = cible_.font().size;
        const double room = cible_.scaleWidth() - 4 * margeX_;
        double widest = cible_.scaleWidth();
        double points = 21;
        while (widest > room) {
            points -= 1;
            cible_.setFontSize(points);
            widest = 0;
            for (int n = first; n <= last; ++n)
                widest = std::max(widest, cible_.textWidth(lignes_[static_cast<size_t>(n - 1)]));
            if (points <= 4)
                break;
        }
        for (int n = first; n <= last; ++n) {
            const std::string& line = lignes_[static_cast<size_t>(n - 1)];
            if (line.find("\\j") != std::string::npos)
                break;
            if (hautDePage_ && !ligneDeBlocDessine(line))
                continue;  // no room at the page's top, as drawNoteLine
            hautDePage_ = false;
            cible_.setCurrentX(2 * margeX_);
            ecrire(line, true);
        }
        cible_.setFontSize(size);
    }

    DrawTarget& cible_;
    const std::vector<std::string>& lignes_;
    int last_;
    const ReglagesPage& reglages_;
    double base_;
    double margeX_;
    bool mesure_;
    EncreDePage* encre_ = nullptr;     // the layout of the page, kept when found
    std::vector<double> decalages_;    // shift of each raised or lowered text, in order
    size_t decalagesVus_ = 0;
    int decalageEnCours_ = -1;         // the raised or lowered text being written
    std::vector<int> lignesAjoutees_;  // by note line, 1-based
    int k_ = 0;
    double d_ = 0;           // vertical shift of a superscript or subscript
    bool overline_ = false;
    bool hautDePage_ = false;  // nothing drawn yet on a page past the note's first
    double colonne_ = 0;     // where the note line goes on after a line break
    bool ecrit_ = false;     // the page line holds text
    double finEncre_ = 0;    // where its last letter's advance ends, trailing blanks left out
    bool finGras_ = false;   // that letter is bold
    double ecartAvant_ = 0;  // the gap the text being placed keeps after finEncre_
};

// The surface of the page, framed.
DrawTarget& framedSurface(int Destination, int NumeroPage, SurfacesNote& surfaces,
                          const PagesNote& pages, EnvironnementPage& env) {
    const int16_t count = toInteger(Destination == 1 && surfaces.totalImprime > 0 ? surfaces.totalImprime
                                                                                 : pages.NombrePages + 2.0);
    const int16_t page = toInteger(NumeroPage);
    if (Destination == 1) {
        if (!surfaces.imprimante)
            raiseError(ErrorNumber::InvalidCall);
        DrawTarget& printer = *surfaces.imprimante;
        DessinerCadre(printer, page, count, env);
        printer.setFontName(env.settings.PoliceNormale);
        printer.setFontSize(env.run.TaillesPolice[2]);
        return printer;
    }
    const int box = NumeroPage % 2 != 0 ? 0 : 1;
    if (!surfaces.Img_Note[box])
        raiseError(ErrorNumber::InvalidCall);
    DrawTarget& screen = *surfaces.Img_Note[box];
    screen.clear();
    DessinerCadre(screen, page, count, env);
    surfaces.tagsNote[box] = Format(NumeroPage, "0");
    return screen;
}

}  // namespace

void AfficherPage(int Destination, int NumeroPage, SurfacesNote& surfaces, const PagesNote& pages,
                  const std::string& FichierNote, EnvironnementPage& env) {
    try {
        DrawTarget& cible = framedSurface(Destination, NumeroPage, surfaces, pages, env);
        // The page's codes end with it: the next frame drawn on the surface
        // (a note page's, a drawing page's) starts from the frame's font, not
        // bold, underlined or shifted by the text of this page.
        const FontKeeper cadre(cible);
        const std::vector<std::string> lignes = lireLignesNote(FichierNote);
        const int first = pages.TablePages(1, NumeroPage);
        const int last = pages.TablePages(2, NumeroPage);
        const ReglagesPage reglages{static_cast<double>(env.run.TaillesPolice[2]), env.run.MargeX,
                                    env.settings.PoliceNormale, env.settings.PoliceSymbole,
                                    env.run.RepInstallation};
        PageDrawing(cible, lignes, last, reglages).draw(first);
    } catch (const std::exception& error) {
        platform().setBusyPointer(false);
        showProcedureError("AfficherPage", error);
    }
}

std::vector<int> lignesDessinees(const std::vector<std::string>& lignes, DrawTarget& cible,
                                 const Settings& settings, const std::string& repInstallation) {
    const FontAttributes font = cible.font();
    const double x = cible.currentX(), y = cible.currentY();
    const ReglagesPage reglages{font.size, cible.scaleWidth() / 40, settings.PoliceNormale,
                                settings.PoliceSymbole, repInstallation};
    const int count = static_cast<int>(lignes.size());
    PageDrawing mesure(cible, lignes, count, reglages, true);
    mesure.draw(1);
    cible.setFont(font);
    cible.setCurrentX(x);
    cible.setCurrentY(y);
    std::vector<int> nombres(lignes.size());
    for (int n = 1; n <= count; ++n)
        nombres[static_cast<size_t>(n - 1)] = 1 + mesure.lignesAjoutees(n);
    return nombres;
}

double LongChaine(const std::string& texte, DrawTarget& cible, const std::string& PoliceNormale) {
    FontKeeper keeper(cible);
    // The text's characters: character j (from 1) spans starts[j - 1] to starts[j].
    const std::vector<size_t> starts = codePoints(texte);
    const size_t length = starts.size() - 1;
    auto character = [&](size_t j) {
        return std::string_view(texte).substr(starts[j - 1], starts[j] - starts[j - 1]);
    };
    double width = 0;
    for (size_t j = 1; j < length;) {
        if (character(j) != "\\") {
            width += cible.textWidth(character(j));
            ++j;
            continue;
        }
        ++j;
        const std::string_view code = character(j);
        if (code == "t")
            return width;
        if (code == "N" || code == "n") {
            cible.setFontItalic(false);
            cible.setFontBold(false);
            cible.setFontName(PoliceNormale);
        } else if (code == "I" || code == "i") {
            cible.setFontItalic(code == "I");
        } else if (code == "G" || code == "g") {
            cible.setFontBold(code == "G");
        } else if (code.size() != 1 || std::string_view("+-=PpUuLl").find(code) == std::string_view::npos) {
            continue;  // measured as text in the next pass
        }
        ++j;
    }
    return 0;
}

}  // namespace zel
